/*
 * Runs endless punch tweens on position, rotation and scale, and recolours a text each frame. A
 * tween is given its length once, in OnStarted, so a later OnStart changes the field but not the
 * running motion.
 */
#include "frame/components/LoopingAnimations.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathc.h"

using engine::Ease;
using engine::Tween;

namespace {

// Shared by the turning and pulsing punches; AnimationMove binds a value of its own.
constexpr int Vibrato = 2;

// Scales by a factor around 1 and rounds to hundredths: 1 second with `add` 0.1 gives 0.9 to 1.1.
// Callers overwrite their field with the result, so repeated calls build on each other.
float Varied(float seconds, float add) {
    return Mathc::Round(seconds * Mathc::Random(1 - add, 1 + add), 2);
}

}  // namespace

void AnimationMove::Bind(engine::Binder& bind) {
    bind("point", point);
    bind("Time", Time);
    bind("vibrato", vibrato);
    bind("add", add);
}

void AnimationMove::OnStarted() {
    engine::tween::PunchPosition(GetNode(), point, Time, vibrato).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void AnimationMove::OnStart() {
    Time = Varied(Time, add);
}

void AnimationRotate::Bind(engine::Binder& bind) {
    bind("rotate", rotate);
    bind("timer", timer);
    bind("add", add);
}

void AnimationRotate::OnStarted() {
    engine::tween::PunchRotation(GetNode(), rotate, timer, Vibrato).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void AnimationRotate::OnStart() {
    timer = Varied(timer, add);
}

void AnimationScale::Bind(engine::Binder& bind) {
    bind("scale", scale);
    bind("timer", timer);
    bind("add", add);
}

void AnimationScale::OnStarted() {
    engine::tween::PunchScale(GetNode(), Vec2(scale), timer, Vibrato).SetLoops(Tween::Forever);
}

void AnimationScale::OnStart() {
    timer = Varied(timer, add);
}

void AnimationColorRandom::Bind(engine::Binder& bind) {
    bind("Text", Text);
    bind("color", color);
    bind("time", time);
}

void AnimationColorRandom::OnFrame() {
    // With `time` 1, a timer of 0.5 samples the gradient at 0.5, 1 samples it at 0, and 1.5 at 0.5
    // again.
    timer += engine::Time::Delta();
    // Back and forth over the gradient from `time` to 0 and back, once every two seconds.
    Text->SetTint(color.Evaluate(std::abs(std::fmod(timer, 2.0f) * time - time)));
}
