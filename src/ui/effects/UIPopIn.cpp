/*
 * Each enabling drops the running tween and starts again from From; OutBack briefly overshoots
 * full size before settling.
 */
#include "ui/effects/UIPopIn.h"

#include "engine/tween/Tweens.h"

namespace {
constexpr float PopSeconds = 0.22f;
}

void UIPopIn::OnEnabled() {
    engine::Tween::KillAll(this);
    const auto scale = [this](float value) { GetNode().SetLocalScale(value); };
    scale(From);
    engine::tween::Value(this, From, 1, PopSeconds, scale).SetEase(engine::Ease::OutBack);
}
