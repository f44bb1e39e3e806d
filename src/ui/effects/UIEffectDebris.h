// One piece of a burst: it flies off, spins and falls, and then hides where it began. Only some of the pieces take
// part in each burst, so that no two look alike.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/effects/UIEffectBase.h"

class UIEffectDebris : public UIEffectBase {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override;
    // A running burst is restarted only with `isReplay`, from where the last one would have left the piece, which
    // then becomes its home.
    void OnStart(bool isReplay) override;
    void OnEnd() override;

private:
    // Each of these draws anew.
    bool IsOK() const;
    Vec2 velocity() const;
    float gravity() const;
    float angleVelocity() const;

    float probability = 0.5f;
    float time = 1;
    // The ranges, as their two ends, of the height that it falls to, the place that it is flung to and its last angle.
    std::vector<float> gravitys{-100, -300};
    std::vector<Vec2> velocitys{Vec2(0), Vec2(0)};
    std::vector<float> angleVelocitys{0, 0};
    engine::Curve gravityCurve{{{0, 0}, {1, 1}}};
    Vec2 point{0};
    engine::Tween burst;
};
