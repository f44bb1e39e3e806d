/*
 * Changes the placement on its way down a branch; flags are combined with "and", so no inner group
 * reopens what an outer one has shut.
 */
#include "engine/widgets/CanvasGroup.h"

namespace engine {

void CanvasGroup::Bind(Binder& bind) {
    bind("alpha", alpha);
    bind("interactable", isInteractable);
    bind("blocksTaps", blocksTaps);
}

void CanvasGroup::Affect(Placement& placement) const {
    placement.tint.a *= alpha;
    placement.isInteractable &= isInteractable;
    placement.takesTaps &= blocksTaps;
}

void Clip::ClipChildren(Placement& placement) const {
    placement.ClipTo(Inside(placement.rect, inset));
}

}  // namespace engine
