/*
 * Turns a camera's node position, area and shake into the transform from world to screen.
 * VirtualCamera and ImpulseSource act on whichever camera Camera::Main returns, and do nothing
 * while none is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr float ShakesPerSecond = 14;

std::vector<Camera*> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void Camera::Bind(Binder& bind) {
    bind("area", area);
    bind("background", background);
    if (area.x <= 0 || area.y <= 0) bind.Fail("area", "must be above 0");
}

void Camera::OnEnabled() {
    enabledCameras.push_back(this);
}

void Camera::OnLateFrame() {
    shakeLeft = std::max(0.0f, shakeLeft - Time::Delta());
}

void Camera::OnDisabled() {
    std::erase(enabledCameras, this);
}

Affine Camera::View() const {
    Vec2 center = GetNode().Position();
    if (shakeLeft > 0) {
        // The swing starts at zero and its reach shrinks evenly, so halfway through it is at most
        // half of shakeOffset.
        const float swing = std::sin(2 * Pi * ShakesPerSecond * (shakeSeconds - shakeLeft));
        center += shakeOffset * swing * (shakeLeft / shakeSeconds);
    }
    // The smaller scale fits the whole area. An area of 19.2 by 10.8 in a window of 1600 by 1200
    // gets 83.3 pixels to the unit and shows 14.4 units of height.
    const float scale = std::min(Screen::Width() / area.x, Screen::Height() / area.y);
    return {{scale, 0}, {0, scale}, Screen::Size() / 2.0f - center * scale};
}

Rect Camera::VisibleRect() const {
    return Rect::FromCorners(ScreenToWorld({0, 0}), ScreenToWorld(Screen::Size()));
}

void Camera::Shake(Vec2 offset, float seconds) {
    shakeOffset = offset;
    shakeSeconds = shakeLeft = seconds;
}

void VirtualCamera::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!follow || !camera) return;
    Node& node = camera->GetNode();
    // The share of the gap that is left after this frame: 1% once `damping` seconds have passed.
    // As a power of the time, it comes out the same however that time is cut into frames.
    const float remaining = damping > 0 ? std::pow(0.01f, Time::Delta() / damping) : 0;
    node.SetPosition(Lerp(follow->Position(), node.Position(), remaining));
}

void ImpulseSource::Bind(Binder& bind) {
    bind("velocity", defaultVelocity);
    bind("duration", duration);
}

void ImpulseSource::GenerateImpulse(Vec2 velocity) const {
    if (const Ref<Camera> camera = Camera::Main()) camera->Shake(velocity, duration);
}

}  // namespace engine
