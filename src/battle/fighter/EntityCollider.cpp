/*
 * Dresses the body when Init is called and then makes it hop frame by frame. A boss gets a larger
 * scale, its own shadow colour and higher state marks. Owners that aren't of the default kind keep
 * the look they have.
 */
#include "battle/fighter/EntityCollider.h"

#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataEntity.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float JumpUpdateInterval = 0.02f;
constexpr float BossStateRaise = 0.3f;  // of the sprite's height
constexpr Vec2 EntranceFxOffset{0, 0.6f};
}  // namespace

void EntityCollider::Bind(engine::Binder& bind) {
    bind("Body", Body);
    bind("TFState", TFState);
    bind("BodySprite", BodySprite);
    bind("BodyShadow", BodyShadow);
    bind("JumpHeight", JumpHeight);
    bind("JumpSpeed", JumpSpeed);
    bind("ColorBosss", ColorBosss);
}

void EntityCollider::Init(EntityBase& owner) {
    entity = owner;
    if (!owner.Data().IsEntityDefault()) return;
    // The sprite must be set before SetSize, which reads its height to place a boss's marks.
    BodySprite->SetSprite(owner.Save->Icon());
    SetSize(1);
    BodyShadow->SetTint(ColorBosss.at(IsBoss() ? 1 : 0));

    const Vec2 point = GetNode().Position() + EntranceFxOffset;
    if (owner.Save->IsStar()) CombatSystem::OrderFX(point, GlobalSystem::Data().Combat_FX_Star, CombatFxType::Buff);
    if (IsBoss()) CombatSystem::OrderFX(point, GlobalSystem::Data().Combat_FX_Boss, CombatFxType::Buff);
}

bool EntityCollider::IsBoss() const {
    return entity && entity->Save && entity->Save->IsBoss();
}

float EntityCollider::OrigSize() const {
    return IsBoss() ? BossSize : 1;
}

void EntityCollider::SetSize(float val) {
    Body->SetLocalScale(OrigSize() * val);
    TFState->SetLocalPosition({0, IsBoss() ? BodySprite->Size().y * BossStateRaise : 0});
}

void EntityCollider::VSMoveUpdate() {
    updateTimer += engine::Time::Delta();
    if (updateTimer < JumpUpdateInterval) return;
    // The phase runs from 0 to 2 and the height follows its distance from 1: at 0 the body is at
    // full height, at 1 on the ground, at 1.5 halfway up.
    timer = std::fmod(timer + updateTimer * JumpSpeed, 2.0f);
    updateTimer = 0;
    Body->SetLocalPosition({0, JumpHeight * std::abs(timer - 1)});
}
