#include "engine/widgets/Control.h"

#include "engine/widgets/Pointer.h"

namespace engine {
namespace {

constexpr Color PressedTint{0.86f, 0.84f, 0.82f, 1};
// A pressed control shrinks by this share, but a wide one by no more than so many reference pixels.
constexpr float ShrinkShare = 0.06f, MostShrink = 16;

}  // namespace

void Control::Bind(Binder& bind) {
    bind("interactable", isInteractable);
    bind("press", pressLook);
    bind("greys", greysWhenDisabled);
}

bool Control::IsPressed() const {
    return Pointer::IsPressing(*this);
}

void Control::AffectLook(Placement& placement) const {
    placement.isGreyed |= !isInteractable && greysWhenDisabled;
    if (!isInteractable || pressLook == PressLook::None || !IsPressed()) return;

    placement.tint = placement.tint * PressedTint;
    if (pressLook != PressLook::Shrink) return;
    const float shrink = std::min(ShrinkShare, MostShrink / std::max(placement.rect.width, placement.rect.height));
    placement.transform =
        placement.transform * Affine{{1 - shrink, 0}, {0, 1 - shrink}, placement.rect.Center() * shrink};
}

}  // namespace engine
