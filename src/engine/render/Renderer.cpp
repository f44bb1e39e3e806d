/*
 * Binds the template fields that renderers share; a SortingGroup takes its layer and order through
 * the same Sorting::Bind.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Sorting::Bind(Binder& bind) {
    bind("sortingLayer", layer);
    bind("order", order);
}

void Renderer::Bind(Binder& bind) {
    Drawable::Bind(bind);
    sorting.Bind(bind);
    bind("unlit", isUnlit);
    bind("additive", isAdditive);
}

}  // namespace engine
