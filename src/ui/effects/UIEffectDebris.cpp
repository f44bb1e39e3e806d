#include "ui/effects/UIEffectDebris.h"

#include "engine/tween/Tweens.h"
#include "frame/helpers/Mathc.h"

void UIEffectDebris::Bind(engine::Binder& bind) {
    bind("probability", probability);
    bind("time", time);
    bind("gravitys", gravitys);
    bind("gravityCurve", gravityCurve);
    bind("velocitys", velocitys);
    bind("angleVelocitys", angleVelocitys);
}

void UIEffectDebris::OnStarted() {
    if (!IsEnable) GetNode().SetActive(false);
}

void UIEffectDebris::OnStart(bool isReplay) {
    if (!IsOK() || (IsEnable && !isReplay)) return;
    Node& node = GetNode();
    UIEffectBase::OnStart(isReplay);
    // A replay first takes the piece to where the last burst would have left it, and goes on from there: that burst
    // is completed without its end, which would bring the piece home and hide it.
    burst.OnComplete(nullptr);
    engine::Tween::KillAll(node, true);
    node.SetActive(true);
    point = node.Position();

    const Vec2 fling = velocity();
    const float angle = angleVelocity();
    const float fall = gravity();
    burst = engine::Tween::Sequence(node)
                .Append(engine::tween::LocalMove(node, fling, time))
                .Join(engine::tween::LocalRotate(node, angle, time))
                .Join(engine::tween::LocalMoveY(node, fall, time).SetEase(gravityCurve))
                .AppendInterval(time)
                .OnComplete({this, &UIEffectDebris::OnEnd});
}

void UIEffectDebris::OnEnd() {
    if (IsEnable) GetNode().SetPosition(point);
    UIEffectBase::OnEnd();
    engine::Tween::KillAll(GetNode());
    GetNode().SetActive(false);
}

bool UIEffectDebris::IsOK() const {
    return Mathc::Random() < probability;
}

Vec2 UIEffectDebris::velocity() const {
    return Mathc::Random(velocitys.at(0), velocitys.at(1));
}

float UIEffectDebris::gravity() const {
    return Mathc::Random(gravitys.at(0), gravitys.at(1));
}

float UIEffectDebris::angleVelocity() const {
    return Mathc::Random(angleVelocitys.at(0), angleVelocitys.at(1));
}
