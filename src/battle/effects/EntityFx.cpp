/*
 * Runs the motions in two layers. The base picks the look and size from the owner's save and lets
 * a step through once its timer has passed the interval; the derived classes compute their pose in
 * VSUpdate2. Init has to come first, since the star and boss checks read the save through the
 * entity it stores.
 */
#include "battle/effects/EntityFx.h"

#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityCollider.h"
#include "engine/core/Time.h"

using engine::Time;

void EntityFxBase::Bind(engine::Binder& bind) {
    bind("ModTF", ModTF);
    bind("Mods", Mods);
    bind("timerInterval", timerInterval);
}

void EntityFxBase::Init(EntityBase& owner) {
    entity = owner;
    // Without a save, index 0 is chosen, the ordinary look.
    const size_t look = save() && save()->IsStar() ? 1 : 0;
    for (size_t i = 0; i < Mods.size(); ++i) Mods[i]->SetActive(i == look);
    ModTF->SetLocalScale(Size());
}

void EntityFxBase::VSUpdate() {
    timer += Time::Delta();
    if (timer <= timerInterval) return;
    timer = 0;
    VSUpdate2();
}

SaveEntityPtr EntityFxBase::save() const {
    return entity ? entity->Save : nullptr;
}

float EntityFxBase::Size() const {
    return save() && save()->IsBoss() ? EntityCollider::BossSize : 1;
}

void EntityFxBD::Bind(engine::Binder& bind) {
    EntityFxBase::Bind(bind);
    bind("swingAngle", swingAngle);
    bind("cycleTime", cycleTime);
}

float EntityFxBD::CalculateWiperZRotation(float swingAngle, float currentTime, float cycleTime) {
    // A cycle of 0 or less counts as 1, which avoids dividing by zero. The half sine wave swings
    // to one side only: with angle 10 and cycle 2 it gives about 7.07 at 0.5 s, 10 at 1 s and 0
    // again at 2 s.
    const float cycle = cycleTime > 0 ? cycleTime : 1;
    return swingAngle * std::sin(engine::Pi * glm::fract(currentTime / cycle));
}

void EntityFxBD::VSUpdate2() {
    _runTime += Time::Delta();
    GetNode().SetLocalRotation(CalculateWiperZRotation(swingAngle, _runTime, cycleTime));
}

void EntityFxSRS::Bind(engine::Binder& bind) {
    EntityFxBase::Bind(bind);
    bind("Center", Center);
    bind("width", width);
    bind("height", height);
    bind("speed", speed);
    bind("Timer", Timer);
    bind("floatHeight", floatHeight);
    bind("floatSpeed", floatSpeed);
}

Vec2 EntityFxSRS::GetEllipsePosition(Vec2 center, float width, float height, float t) {
    // Width and height are full extents, hence the half: 8 by 4 reaches 4 units sideways and 2 up
    // or down.
    return center + engine::Direction(360 * t) * Vec2(width, height) / 2.0f;
}

Vec2 EntityFxSRS::GetWaveFloatPosition(Vec2 offset, float floatHeight, float floatSpeed) {
    const float wave = std::sin(Time::Now() * floatSpeed * 0.1f) * floatHeight;
    const float flutter = engine::Noise({2 * Time::Now(), 0}) * 0.2f - 0.1f;
    // The height is replaced, not added to, so feeding the offset back in each step cannot make it
    // drift.
    return {offset.x, Mathc::Limit(wave + flutter, -floatHeight, floatHeight)};
}

void EntityFxSRS::VSUpdate2() {
    Timer = glm::fract(Timer + speed * 0.1f * Time::Delta());
    offset = GetWaveFloatPosition(offset, FloatHeight(), floatSpeed);
    GetNode().SetLocalPosition(GetEllipsePosition(Center->LocalPosition(), Width(), Height(), Timer) + offset);
}
