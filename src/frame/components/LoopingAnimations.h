// Components that keep an object gently moving, turning, pulsing or changing colour for as long as it lives.
// OnStart varies a punch's length by up to `add`, so that neighbours do not move in step; call it before the first
// frame.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class Text;
}

class AnimationMove : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override;
    void OnStart();

private:
    Vec2 point{0};
    float Time = 1;
    int vibrato = 2;
    float add = 0.1f;
};

class AnimationRotate : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override;
    void OnStart();

private:
    float rotate = 1;  // degrees
    float timer = 1;
    float add = 0.1f;
};

class AnimationScale : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override;
    void OnStart();

private:
    float scale = 0.1f;
    float timer = 1;
    float add = 0.1f;
};

class AnimationColorRandom : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnFrame() override;

private:
    Ref<engine::Text> Text;
    engine::Gradient color;
    float time = 1;
    float timer = 0;
};
