// A window onto a larger node, "Content", which the player moves by dragging or with the wheel. The content's own
// position is the scroll position, so code may also move it directly; it is kept within its limits.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class ScrollView : public Control {
public:
    ScrollView();
    void Bind(Binder& bind) override;
    void OnFrame() override;

    Ref<Node> Content() const { return content; }
    // From 0 to 1 on each axis; (0, 1) is the top left.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    // Scrolls just far enough to show a node of the content.
    void Reveal(const Node& node);
    void CenterOn(const Node& node);
    // How much of the window the content leaves empty.
    Vec2 SpareRoom() const { return glm::max(Window().Size() - BoundsOf(*content).Size(), 0.0f); }
    bool IsGliding() const;
    void Stop() { velocity = {}; }

    void ClipChildren(Placement& placement) const override;
    void DrawOverChildren(DrawList& list, const Placement& placement) override;
    std::optional<float> FittedLength(int axis) override;
    void OnArranged(int axis) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override { isDragged = false; }
    bool OnWheel(Vec2 notches) override;

private:
    void PinContent();
    Rect Window() const;
    // The box around a node, in this node's space.
    Rect BoundsOf(const Node& node) const;
    // How much longer the content is than the window; 0 on an axis that does not scroll.
    Vec2 Overflow() const;
    Vec2 Progress() const;
    void MoveBy(Vec2 step);

    Ref<Node> content;
    glm::bvec2 scrolls{false, true};
    Insets inset;
    Fit fit;
    Alignment align{{0, 1}};
    const Sprite* thumb = nullptr;
    Vec2 velocity{0}, draggedThisFrame{0};
    bool isDragged = false;
};

}  // namespace engine
