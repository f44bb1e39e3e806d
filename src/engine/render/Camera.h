// The view on the world. A Camera shows at least its `area`, centred on its node, in a window of any shape.
// A VirtualCamera makes the main camera follow a node, and an ImpulseSource shakes it.
#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Binder.h"

namespace engine {

class Camera : public Component {
public:
    // The camera enabled last; empty in a scene without one.
    static Ref<Camera> Main();

    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    // Screen points are pixels from the bottom left.
    Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }
    Affine View() const;
    // All of the world that the window shows.
    Rect VisibleRect() const;
    Color Background() const { return background; }

    // Swings the view along `offset`, dying away over `seconds`.
    void Shake(Vec2 offset, float seconds);

private:
    Vec2 area{19.2f, 10.8f};
    Color background = Color::Black();
    Vec2 shakeOffset{0};
    float shakeSeconds = 0, shakeLeft = 0;
};

class VirtualCamera : public Component {
public:
    void Bind(Binder& bind) override { bind("damping", damping); }
    void OnLateFrame() override;

    Ref<Node> Follow() const { return follow; }
    void SetFollow(Ref<Node> target) { follow = target; }

private:
    Ref<Node> follow;
    float damping = 0.3f;  // seconds to close most of the gap
};

class ImpulseSource : public Component {
public:
    void Bind(Binder& bind) override;

    void GenerateImpulse(Vec2 velocity) const;
    void GenerateImpulse(float force) const { GenerateImpulse(defaultVelocity * force); }

private:
    Vec2 defaultVelocity{0, -0.2f};
    float duration = 0.25f;
};

}  // namespace engine
