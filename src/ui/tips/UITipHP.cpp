/*
 * Init and InitText set the words and colour, then hand a start point to Play. Play runs one tween
 * whose value t, from 0 to 1, drives position, size and alpha together, and whose end returns the
 * tip to the pool.
 */
#include "ui/tips/UITipHP.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr float SpreadUnit = 20;  // screen pixels
constexpr int HealColor = 0;

int ColorIndex(float value, DataAttackType type) {
    if (value > 0) return HealColor;
    // Index 0 is healing, so damage types are shifted by 1; a value of 0 takes the colour of Real.
    return 1 + ToInt(value == 0 ? DataAttackType::Real : type);
}

}  // namespace

void UITipHP::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind.Optional("CGroup", CGroup);
    bind.Optional("TextHint", TextHint);
    bind("Sizes", Sizes);
    bind("Colors", Colors);
    bind("AnimTime", AnimTime);
    bind("ParabolaHeight", ParabolaHeight);
    bind("Aplan", Aplan);
    bind("Aplan2", Aplan2);
    bind("RandomV3", RandomV3);
}

void UITipHP::Init(float value, DataAttackType type, const std::string& info) {
    Init(UIFloatTFType::Center);
    Show(fmt::format("{}{}{}", info, value > 0 ? "+" : "", value), Colors.at(ColorIndex(value, type)));
    Play(GetNode().Position());
}

void UITipHP::InitText(const std::string& info, Vec2 screenPoint, Color color) {
    Init(UIFloatTFType::Fixed);
    Show(info, color);
    Play(screenPoint);
}

void UITipHP::Show(const std::string& text, Color color) {
    if (!TextHint) return;
    TextHint->SetText(text);
    TextHint->SetTint(color);
}

void UITipHP::Play(Vec2 start) {
    const Vec2 end = start + Mathc::Random(RandomV3 * SpreadUnit);
    // The curve rises half as high as its control point, hence the 2: over a distance of 40 with
    // height 0.3, the control point is raised by 24 and the middle of the arc by 12.
    const Vec2 control = (start + end) / 2.0f + Vec2(0, 2 * ParabolaHeight * glm::distance(start, end));
    const auto fly = [=, this](float t) {
        GetNode().SetPosition(Mathc::BezierCurve(start, control, end, t));
        GetNode().SetLocalScale(Sizes.Evaluate(t));
        if (CGroup) CGroup->SetAlpha(AlphaAt(t));
    };

    engine::Tween::KillAll(this);
    // Applied at once, so that the last flight's size and alpha do not show until the first tween
    // step.
    fly(0);
    engine::tween::Value(this, 0, 1, AnimTime, fly).SetEase(engine::Ease::Linear).OnComplete({this, &UITipHP::Recycle});
}

float UITipHP::AlphaAt(float t) const {
    // By default t = 0.1 gives 0.5, t = 0.5 gives 1, and t = 0.9 gives 0.1 * 5 = 0.5. With Aplan2
    // at 0 the division is not reached.
    if (t < Aplan2) return t / Aplan2;
    return t > Aplan ? (1 - t) * AplanAdd() : 1;
}
