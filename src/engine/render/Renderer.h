// The base of what is drawn in the world, and the order in which that happens: by sorting layer, then by order, then
// (on the Entity layer only) from the top of the field down, and last by place in the tree.
// Below a Canvas a renderer is drawn by the canvas instead, in sibling order.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

// From back to front.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Background, Ground, Default, Entity, Effect, Foreground, Overlay)

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    void Bind(Binder& bind);
};

class Renderer : public Drawable {
public:
    void Bind(Binder& bind) override;
    const Renderer* AsRenderer() const final { return this; }

    // `toScreen` maps the node's own space; `ambient` is the light in the world and the group alpha on a canvas.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color ambient) const = 0;
    // Has nothing to draw just now, so the world need not sort it.
    virtual bool IsBlank() const { return false; }

    const Sorting& GetSorting() const { return sorting; }
    void SetSorting(SortingLayer layer, int order) { sorting = {layer, order}; }
    // The global light leaves it alone.
    bool IsUnlit() const { return isUnlit; }
    void SetUnlit(bool value) { isUnlit = value; }

protected:
    Blend BlendMode() const { return isAdditive ? Blend::Additive : Blend::Normal; }
    Affine WorldToScreen(const Affine& toScreen) const { return toScreen * GetNode().WorldTransform().Inverse(); }

private:
    Sorting sorting;
    bool isUnlit = false;
    bool isAdditive = false;
};

// Sorts everything on and below its node as one thing standing at the node, so two monsters never interleave.
// Within the group, renderers go by their own layer and order.
class SortingGroup : public Component {
public:
    void Bind(Binder& bind) override { sorting.Bind(bind); }

    const Sorting& GetSorting() const { return sorting; }

private:
    Sorting sorting{SortingLayer::Entity};
};

// Tints every renderer of the world that is not unlit.
class GlobalLight : public Drawable {};

}  // namespace engine
