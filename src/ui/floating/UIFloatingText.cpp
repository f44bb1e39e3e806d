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

// A skill with two buffs raises both labels at one point in one frame.
void UIFloatingText::QueueBelowOthers() {
    Node& node = GetNode();
    for (const Ref<UIFloatingText>& other : node.Parent()->GetAllInChildren<UIFloatingText>()) {
        const Rect own = node.WorldRect(), taken = other->GetNode().WorldRect();
        if (other != this && own.Overlaps(taken))
            node.SetPosition(node.Position() - Vec2(0, own.Max().y - taken.Min().y));
    }
}
