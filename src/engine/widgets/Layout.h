// Rows, columns and grids that place their children, skipping hidden ones. Layout is lazy: it runs before drawing
// and before a hit test, so call Layout::Rebuild if you need the resulting sizes sooner.
#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

class Layout {
public:
    static void Rebuild(Ref<Node> node);
    // The length that a node asks for on an axis.
    static float LengthOf(const Node& node, int axis);
};

// How one child takes part in the layout around it.
class LayoutItem final : public Component {
public:
    void Bind(Binder& bind) override;

    // Its share of the room that the other children of a row or column leave.
    float flexible = 0;
    // It keeps the place that its anchors give it.
    bool ignore = false;
};

class LayoutGroup : public Component, public Widget {
public:
    void Bind(Binder& bind) override;
    Widget* AsWidget() final { return this; }
    bool PlacesItems() const final { return true; }
    std::optional<float> FittedLength(int axis) override;

protected:
    explicit LayoutGroup(Alignment align) : align(align) {}

    virtual float ContentLength(int axis) const = 0;
    std::vector<Node*> Items() const;
    float Padding(int axis) const;
    // The node's length within the padding.
    float Room(int axis) const;
    // How far from the left or top something of this length begins, once aligned in the room.
    float AlignedStart(int axis, float length) const;
    void Place(Node& item, int axis, float start, float length) const;

    Vec2 spacing{0};
    Fit fit;

private:
    Insets padding;
    Alignment align;
};

class LineLayout : public LayoutGroup {
public:
    void Bind(Binder& bind) override;
    void Arrange(int axis) override;

protected:
    LineLayout(int mainAxis, Alignment align) : LayoutGroup(align), mainAxis(mainAxis) {}

private:
    float ContentLength(int axis) const override;
    float ShareOf(const Node& item) const;
    std::vector<float> LengthsAlong(const std::vector<Node*>& items) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int mainAxis;
    bool stretch = false;
    bool expand = false;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0, {{0, 0.5f}}) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1, {{0.5f, 1}}) {}
};

class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup({{0, 1}}) {}
    void Bind(Binder& bind) override;
    void Arrange(int axis) override;

private:
    float ContentLength(int axis) const override;
    float CellLength(int axis) const;
    int Columns() const;

    Vec2 cell{0};     // 0 takes the first child's length
    int columns = 0;  // 0 is as many as fit
};

}  // namespace engine
