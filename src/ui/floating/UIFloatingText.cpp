#include "ui/floating/UIFloatingText.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace {
constexpr float RiseHeight = 160;  // reference pixels
constexpr float ShrinkSeconds = 0.1f;
}  // namespace

void UIFloatingText::Bind(engine::Binder& bind) {
    UIFloatingBase::Bind(bind);
    bind("TextHint", TextHint);
}

void UIFloatingText::Init(Vec2 point, const std::string& value) {
    // The text comes first, since its size decides whether the label must be moved into the safe area.
    TextHint->SetText(value);
    Init(UIFloatTFType::Fixed);
    SetPositionWord(point);
}

void UIFloatingText::Rise(float timer) {
    Node& node = GetNode();
    engine::Tween::KillAll(node);
    node.SetLocalScale(1);
    QueueBelowOthers();
    // At an even pace, so that labels which follow one another keep their distance.
    engine::Tween::Sequence(node)
        .Append(
            engine::tween::MoveY(node, Y() + RiseHeight * engine::Canvas::Scale(), timer).SetEase(engine::Ease::Linear))
        .Append(engine::tween::Scale(node, 0.0f, ShrinkSeconds))
        .OnComplete(WhileShown([this] { Push(); }));
}

namespace {

// Nothing derives from a label, so comparing the class answers sooner than a cast that fails on every other node.
bool IsLabel(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const engine::Component& owned = *component;
        return typeid(owned) == typeid(UIFloatingText);
    });
}

}  // namespace

// A skill with two buffs raises both labels at one point in one frame. Every label lies directly on the layer, so the
// layer's place is worked out once for all of them, and each rectangle and move goes through it alone. The label
// only slides down while it is queued, so its moves are worked out on its anchored position and set once at the end.
void UIFloatingText::QueueBelowOthers() {
    Node& node = GetNode();
    const Node& layer = *node.Parent();
    const engine::Affine layerTransform = layer.WorldTransform(), fromWorld = layerTransform.Inverse();
    const Rect layerRect = layer.LocalRect();
    const auto worldRect = [&](const Node& label) {
        return (layerTransform * label.LocalTransform(layerRect)).Bounds(label.LocalRect());
    };
    const Vec2 anchor = node.AnchorPoint(layerRect);
    const Rect box = node.LocalRect();
    Vec2 anchored = node.AnchoredPosition();
    engine::Affine placed = node.LocalTransform(layerRect);
    Rect own = worldRect(node);
    for (const auto& child : layer.Children()) {
        if (child.get() == &node || !child->IsActive() || child->IsDoomed() || !IsLabel(*child)) continue;
        const Rect taken = worldRect(*child);
        if (!own.Overlaps(taken)) continue;
        const Vec2 lowered = layerTransform.Point(placed.origin) - Vec2(0, own.Max().y - taken.Min().y);
        anchored = fromWorld.Point(lowered) - anchor;
        placed.origin = anchored + anchor;
        own = (layerTransform * placed).Bounds(box);
    }
    node.SetAnchoredPosition(anchored);
}
