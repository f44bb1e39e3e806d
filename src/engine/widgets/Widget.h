// What a component must be for a Canvas to draw it, tap it or lay it out, and the values that widgets share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/resources/Binder.h"

namespace engine {

class DrawList;

// Where and how a node appears on the screen. All but `rect` is handed down to its children.
struct Placement {
    Affine transform;  // from the node to screen pixels
    Rect rect;         // the node's own rectangle
    Rect clip;         // screen pixels
    Color tint;
    bool isGreyed = false;  // part of a disabled control
    bool isInteractable = true;
    bool takesTaps = true;

    Rect VisibleBounds() const { return transform.Bounds(rect).Intersection(clip); }
    // `area` is in the node's own space.
    void ClipTo(const Rect& area) { clip = transform.Bounds(area).Intersection(clip); }
};

// A place within a rectangle, as fractions from its bottom left. Written "center", "left", "top-right" and so on.
struct Alignment {
    Vec2 fraction{0.5f};
};
void ParseValue(std::string_view text, Alignment& value);

// The axes on which a node takes its size from what it holds.
struct Fit {
    enum class Axes { None, Width, Height, Both };
    BOOST_DESCRIBE_NESTED_ENUM(Axes, None, Width, Height, Both)

    Axes axes = Axes::None;
    Vec2 minSize{0};
    Vec2 maxSize{0};  // 0 is no limit

    void Bind(Binder& bind);
    bool Covers(int axis) const { return axes == Axes::Both || axes == (axis == 0 ? Axes::Width : Axes::Height); }
    float Limit(int axis, float length) const;
};

class Widget {
public:
    // Changes how this node and everything below it appears.
    virtual void Affect(Placement&) const {}
    // The same for the eye alone: tap areas stay where they are.
    virtual void AffectLook(Placement&) const {}
    // Narrows what can be seen of the nodes below.
    virtual void ClipChildren(Placement&) const {}
    virtual void Draw(DrawList&, const Placement&) {}
    virtual void DrawOverChildren(DrawList&, const Placement&) {}
    virtual bool CatchesTaps() const { return false; }

    // Layout settles all widths (axis 0) and then all heights (axis 1), each from the top down.
    // The length that the node should take, if this widget decides it.
    virtual std::optional<float> FittedLength(int /*axis*/) { return std::nullopt; }
    // Sizes and places the children, once the node's own length is settled.
    virtual void Arrange(int /*axis*/) {}
    // After everything below is settled too.
    virtual void OnArranged(int /*axis*/) {}
    // Sizes and places the items among the node's children, as a row, column or grid does.
    virtual bool PlacesItems() const { return false; }

protected:
    ~Widget() = default;
};

// Calls `visit(component, widget)` for each enabled widget on the node itself.
template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || component->IsDoomed()) continue;
        if (Widget* widget = component->AsWidget()) visit(*component, *widget);
    }
}

// What is left of a rectangle within its insets.
Rect Inside(const Rect& rect, const Insets& inset);

// Binds an optional part of a composite widget: the node that the attribute names, else the first below of that name.
template <class T>
void BindPart(Binder& bind, const Node& owner, std::string_view name, Ref<T>& part) {
    if (bind.Has(name) || part) return bind.Optional(name, part);
    const Ref<Node> found = owner.FindChild(name);
    if constexpr (std::is_same_v<T, Node>) {
        part = found;
    } else if (found) {
        part = found->Get<T>();
    }
}

// Lets templates use every widget.
void RegisterWidgets();

}  // namespace engine
