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
    // A replay goes on from where the piece has got to. The last burst is stopped rather than completed, since its
    // completion would end it and bring the piece home first.
    engine::Tween::KillAll(node);
    node.SetActive(true);
    point = node.Position();

    const Vec2 fling = velocity();
    const float angle = angleVelocity();
    const float fall = gravity();
    engine::Tween::Sequence(node)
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
