// The usual tweens. Each one's target, for Tween::KillAll, is the node or component that it changes.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// From whatever `get` answers when the tween begins.
template <class T, class Get, class Set>
Tween To(Ref<const Object> target, T end, float seconds, Get get, Set set) {
    auto start = std::make_shared<T>();
    return Tween::Start(
        target, seconds, [=] { *start = get(); }, [=](float t) { set(Lerp(*start, end, t)); });
}

Tween Value(Ref<const Object> owner, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Ref<Node> node, Vec2 end, float seconds);
Tween MoveY(Ref<Node> node, float end, float seconds);
Tween LocalMove(Ref<Node> node, Vec2 end, float seconds);
Tween LocalMoveY(Ref<Node> node, float end, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 end, float seconds);
Tween SizeDelta(Ref<Node> node, Vec2 end, float seconds);
Tween Scale(Ref<Node> node, Vec2 end, float seconds);
Tween Scale(Ref<Node> node, float end, float seconds);
// Turns the shortest way.
Tween LocalRotate(Ref<Node> node, float degrees, float seconds);

// Springs out by `strength` and swings back to where it began. `vibrato` is swings a second (there are at least
// two); `elasticity` is how far the backward swings reach, from 0 to 1.
Tween PunchPosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, float strength, float seconds, int vibrato = 10, float elasticity = 1);

// For anything with Tint and SetTint: images, texts and sprites.
template <class T>
Tween Tint(Ref<T> target, Color end, float seconds) {
    return To(
        target, end, seconds, [=] { return target->Tint(); }, [=](Color color) { target->SetTint(color); });
}

// For anything with Alpha and SetAlpha: those, and canvas groups.
template <class T>
Tween Fade(Ref<T> target, float end, float seconds) {
    return To(
        target, end, seconds, [=] { return target->Alpha(); }, [=](float alpha) { target->SetAlpha(alpha); });
}

}  // namespace engine::tween
