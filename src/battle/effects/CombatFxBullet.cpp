/*
 * Starts, turns, ages and stops the particle systems of one trail. The timed Init goes through the
 * plain one, which puts age and size back to the start before the particles play, and then sets
 * the pool timer. OnFrame ages the trail, and ApplySize turns that age into a scale.
 */
#include "battle/effects/CombatFxBullet.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "frame/components/Functions.h"

namespace {

constexpr float GrowingSeconds = 2;
constexpr float FirstSize = 0.2f, GrowthPerSecond = 0.25f;

}  // namespace

void CombatFxBullet::Bind(engine::Binder& bind) {
    bind("isTimeSize", isTimeSize);
    bind("IsRotate", IsRotate);
}

void CombatFxBullet::OnGet() {
    fx = GetNode().GetAllInChildren<engine::ParticleSystem>();
    bulletObj_Shoot = GetNode().Get<FunctionDisplayOfPoolPush>();
}

void CombatFxBullet::Init(const std::string&) {
    timeSize = 0;
    // A reused trail still has the size it ended with, so it is shrunk before playing.
    ApplySize();
    for (const auto& particles : fx) particles->Play();
}

void CombatFxBullet::Init(const std::string& id, float timerFly) {
    Init(id);
    bulletObj_Shoot->StartEvent(id, timerFly);
}

void CombatFxBullet::SetPositionAndRotation(Vec2 position, float rotation) {
    GetNode().SetPosition(position);
    SetRotation(rotation);
}

void CombatFxBullet::SetRotation(float rotation) {
    if (IsRotate) GetNode().SetRotation(rotation);
}

void CombatFxBullet::Recycle(const std::string& id) {
    for (const auto& particles : fx) particles->Stop();
    bulletObj_Shoot->StartEvent(id);
}

void CombatFxBullet::OnFrame() {
    // Growth ends at 2 seconds: the scale runs from 0.2 to 2 * 0.25 + 0.2 = 0.7 and stays there.
    timeSize = std::min(timeSize + engine::Time::Delta(), GrowingSeconds);
    ApplySize();
}

void CombatFxBullet::ApplySize() {
    if (!isTimeSize) return;
    for (const auto& particles : fx) particles->GetNode().SetLocalScale(timeSize * GrowthPerSecond + FirstSize);
}
