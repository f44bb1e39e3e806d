/*
 * Flies one bullet from launch to its return to the pool. Init loads the skill and joins the step
 * list; each VSMove then gathers speed, moves the flight point and sweeps the way for walls, while
 * Place brings the node to that point. A monster's touch, the end of the range or a wall ends the
 * flight, and these ends share Burst and Recycle. Hits and bursts happen at the node's position,
 * not at the flight point, which is why a delayed burst calls Place first.
 */
#include "battle/bullets/EntityBulletBase.h"

#include "battle/bullets/BulletSystem.h"
#include "battle/combat/CombatSystem.h"
#include "battle/effects/CombatFxBullet.h"
#include "battle/effects/SkillLook.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityColliderRef.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/audio/AudioSystem.h"

namespace {

constexpr float Step = engine::Time::FixedDelta;
constexpr float ShotVolume = 0.3f;

// The turn from one heading to another, in (-180, 180]: a bullet facing straight away from its aim turns the positive
// way round.
float TurnBetween(float from, float to) {
    const float turn = engine::DeltaAngle(from, to);
    // A turn of -180 becomes 180, while -90 stays as it is.
    return turn <= -180.0f ? turn + 360.0f : turn;
}

}  // namespace

void EntityBulletBase::Bind(engine::Binder& bind) {
    bind("AudioVip", AudioVip);
    bind("IDAudioShoot", IDAudioShoot);
    bind("IsFollow", IsFollow);
    bind.Optional("TFFollow", TFFollow);
}

void EntityBulletBase::Init(const Fighter& owner, const DataSkill& Data) {
    entity = owner;
    Skill = &Data;
    SkillCache = DataSystem::GetSkillCache(Skill);
    InitData();
    InitComponent();
    InitShot();
    BulletSystem::AddVSMove(this);
}

void EntityBulletBase::InitData() {
    // A pooled bullet still holds values from its last flight; hasSpawned in particular is cleared
    // only here.
    speedNow = speedNowValue = timerSkill = boomDelayTimer = 0;
    isBoomDelay = hasSpawned = false;
    IsControl = true;
    StepTimer = DistanceValue();
    hpBullet = GetBulletHP();
    IDHit = SkillLook::HitID(*SkillCache);
    IDFollow = SkillLook::TrailID(*SkillCache);
}

void EntityBulletBase::InitComponent() {
    if (!picture) picture = GetNode().GetInChildren<engine::SpriteRenderer>();
    if (picture && IsStock()) picture->SetSprite(SkillLook::BulletSprite(*SkillCache));

    if (colliderRefs.empty()) colliderRefs = GetNode().GetAllInChildren<engine::Collider>(engine::Hidden::Include);
    if (colliderRefs.empty()) return;
    collider2d = colliderRefs.front();
    EntityColliderRef::Bind(colliderRefs, *this);
    collider2d->SetEnabled(SkillCache->TypeFlyState != DataSkillFlyStateType::NoTrigger);
}

bool EntityBulletBase::IsStock() const {
    return !DataSkill::HasConfigValue(IDBullet());
}

void EntityBulletBase::InitShot() const {
    if (IDAudioShoot.empty()) return;
    const std::string sound = IsStock() ? SkillLook::ShotSound(*SkillCache) : IDAudioShoot;
    AudioSystem::PlayShoot(Position(), sound, AudioVip, ShotVolume);
}

int EntityBulletBase::GetBulletHP() const {
    // Rounds up and never starts below 1: 2.3 gives 3, and 0 gives 1.
    return SkillCache ? std::max(Mathc::CeilToInt(SkillCache->GetDataF(DataSkillType::Attack)), 1) : 1;
}

void EntityBulletBase::SetPositionAndRotation(Vec2 position, float rotation) {
    moveEnd = position;
    TurnTo(rotation);
    moveDirection = GetDirection(rotateEnd);
    Place();
    if (IsFollow) InitFollow();
}

void EntityBulletBase::Place() {
    // The node is about to move, so the trail has to catch up and the cached cast radius is out of
    // date.
    isFollowBehind = true;
    spawnCastRadius.reset();
    GetNode().SetPosition(moveEnd);
    GetNode().SetRotation(rotateEnd);
    // Pictures head right; one that flies left must not end up on its back.
    if (picture) picture->SetFlipY(std::abs(engine::DeltaAngle(0, rotateEnd)) > 90);
}

void EntityBulletBase::InitFollow() {
    const Ref<Node> trail = BulletSystem::GetFxBullet(IDFollow);
    if (!trail) return engine::Log::Warning("Bullet follow FX load failed: " + IDFollow);
    VFXFollow = trail->Get<CombatFxBullet>();
    if (!VFXFollow) {
        BulletSystem::PushFX(trail, CombatFxType::Bullet, IDFollow);
        return engine::Log::Warning("Bullet follow FX missing CombatFxBullet component: " + IDFollow);
    }
    VFXFollow->SetPositionAndRotation(moveEnd, rotateEnd);
    VFXFollow->Init(IDFollow);
}

// The trail's point moves only when the bullet is placed, once a frame, while a homing bullet may turn every step: in
// the steps between, only its turn is new.
void EntityBulletBase::MoveFollow() {
    if (!VFXFollow || !TFFollow) return;
    if (std::exchange(isFollowBehind, false)) {
        VFXFollow->SetPositionAndRotation(TFFollow->Position(), rotateEnd);
    } else if (followRotation != rotateEnd) {
        VFXFollow->SetRotation(rotateEnd);
    }
    followRotation = rotateEnd;
}

void EntityBulletBase::VSMove() {
    if (isBoomDelay) return VSMoveBoomDelay();
    // The range is checked before moving, so the last step may run past it by part of a step.
    if (StepTimer < 0) return OrderStepTimerOver();

    // This adds the distance of the step before. Subtracting the spacing keeps the remainder: at a
    // spacing of 0.5, 0.6 bursts and leaves 0.1.
    timerSkill += speedNowValue;
    if (const float spacing = GlobalSystem::Data().Skill_Move; timerSkill >= spacing) {
        timerSkill -= spacing;
        OrderHurt();
    }
    // Speed starts at 0 and grows by SpeedR each second: with Speed 10 and SpeedR 20 it is full
    // after half a second.
    speedNow = Mathc::Limit(speedNow + SpeedR() * Step, 0.0f, Speed());
    speedNowValue = speedNow * Step;
    StepTimer -= speedNowValue;

    const Vec2 start = moveEnd;
    VSMoveBullet();
    TryTouchSpawnBetween(start, moveEnd);
    // The sweep may have recycled the bullet; VFXFollow is then empty and this does nothing.
    MoveFollow();
}

void EntityBulletBase::VSMoveBullet() {
    if (Guided() > 0 && IsEnemy()) {
        const float aim = Mathc::GetRotation2D(moveEnd, enemy.Body()->PointMove);
        const float turn = TurnBetween(rotateEnd, aim), mostTurn = Guided() * Step;
        // Turns by at most Guided degrees a second. Within one step's turn it takes the aim
        // itself, or it would swing to and fro around it.
        TurnTo(std::abs(turn) < mostTurn ? aim : rotateEnd + std::copysign(mostTurn, turn));
        moveDirection = GetDirection(rotateEnd);
    }
    moveEnd += moveDirection * speedNowValue;
}

void EntityBulletBase::OrderStepTimerOver() {
    if (HasBoomDelay()) return StartBoomDelay();
    OrderBoom(true);
}

void EntityBulletBase::StartBoomDelay() {
    // A lobbed bullet asks again on each step after landing; without this check its delay would
    // start over and never run out.
    if (isBoomDelay) return;
    isBoomDelay = true;
    speedNow = speedNowValue = 0;
    boomDelayTimer = TimeValue();
    Place();
}

void EntityBulletBase::VSMoveBoomDelay() {
    boomDelayTimer -= Step;
    if (boomDelayTimer > 0) return MoveFollow();
    Place();
    OrderBoom(true);
}

bool EntityBulletBase::IsPiercing() const {
    return SkillCache->TypeFlyState == DataSkillFlyStateType::TriggerNoDie ||
           SkillCache->TypeFlyState == DataSkillFlyStateType::TriggerNoDieAndCreate;
}

void EntityBulletBase::OrderHurt() {
    if (IsPiercing()) OrderBoom(false);
}

void EntityBulletBase::OrderBoom(bool isRecycle) {
    OrderHit();
    Burst();
    OrderSpawnOnce(GetSpawnPoint());
    // Recycle comes last because it clears the owner and the target that the calls before it use.
    if (isRecycle) Recycle();
}

void EntityBulletBase::Burst() {
    if (Aoe() <= 0) return InitHitDefault();
    InitHit();
    CombatSystem::OrderAOEAttack(entity, *Skill, Position());
}

bool EntityBulletBase::GetHurt(const EntityBase* victim) const {
    return !IsControl || !HasOwner() || !victim || victim->TeamType == OwnerTeam();
}

void EntityBulletBase::OrderHurt(EntityBase& victim, int) {
    // A piercing bullet flies on through the touch; it does its damage in the periodic bursts.
    if (victim.IsDie() || !IsControl || IsPiercing()) return;
    Burst();
    // With an area, Burst has already dealt the damage, and a blow here would count twice.
    if (Aoe() <= 0) {
        // Held from before the blow, so that the experience can be paid from it after the death.
        const SaveEntityPtr record = victim.Save;
        if (victim.OrderHurtSkill(entity, *Skill)) OrderExp(record);
        CombatSystem::OrderBuffAttack(victim, *Skill);
    }
    OrderSpawnOnce(GetSpawnPoint());
    OrderHit();
    Recycle();
}

void EntityBulletBase::OrderExp(const SaveEntityPtr& defeated) const {
    if (const auto owner = entity.Living()) owner->OrderExp(defeated);
}

// Scatters the secondary bullets.
void EntityBulletBase::OrderHit() const {
    if (!DataSkill::HasConfigValue(IDBullet2())) return;
    CombatSystem::OrderAttackDiffusionBullet(entity, *Skill, IDBullet2(), enemy, Position());
}

void EntityBulletBase::OrderSpawnOnce(Vec2 point) {
    // A piercing bullet bursts many times but leaves its spawn only at the first burst.
    if (!std::exchange(hasSpawned, true)) CombatSystem::OrderSpawnIfAny(entity, *Skill, point);
}

void EntityBulletBase::InitHit() const {
    SkillLook::PlayHit(Position(), *SkillCache, IDHit);
}

void EntityBulletBase::InitHitDefault() const {
    if (!IsEffDef()) return;
    if (!SkillCache->HasAddSpawn) return SkillLook::PlayPlainHit(Position(), *SkillCache);
    CombatSystem::OrderFX(Position(), SkillCache->AddSpawn, CombatFxType::Spawn);
}

void EntityBulletBase::Recycle() {
    // A second call must do nothing, or the same node would go into the pool twice.
    if (!std::exchange(IsControl, false)) return;
    spawnCastRadius.reset();
    if (collider2d) collider2d->SetEnabled(false);
    EntityColliderRef::Clear(colliderRefs, *this);
    if (VFXFollow) VFXFollow->Recycle(IDFollow);
    BulletSystem::RemoveVSMove(this);
    BulletSystem::PushBullet(GetNode(), *Skill);
    entity = enemy = nullptr;
    VFXFollow = nullptr;
    speedNow = speedNowValue = timerSkill = boomDelayTimer = 0;
    hpBullet = 0;
    isBoomDelay = false;
}
