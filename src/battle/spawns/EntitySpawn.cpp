/*
 * Runs a spawn from placement to its return to the pool. Init fixes its values from the owner and
 * the data records, and VSMove then wears it down and triggers its effect. It ends by running out
 * of time, by losing its hit points or after its last trigger, and each of these paths leads to
 * Recycle. Recycle clears the data pointers, so code that goes on after a step that may end the
 * spawn has to ask IsActive first.
 */
#include "battle/spawns/EntitySpawn.h"

#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "battle/spawns/EntitySpawnCollider.h"
#include "battle/spawns/SpawnSystem.h"
#include "data/DataSystem.h"
#include "engine/core/Time.h"

using engine::Time;

// The owner and both caches must be set before InitData, which computes hit points and attack from
// them. The spawn joins the moving list last, when it is complete.
void EntitySpawn::Init(const Fighter& owner, const DataSpawn& data, const DataSkill& skill) {
    Owner = owner;
    OwnerTeam = owner.Team();
    Data = &data;
    SpawnCache = DataSystem::GetSpawnCache(Data);
    Skill = &skill;
    SkillCache = DataSystem::GetSkillCache(Skill);
    Init();
    InitData();
    InitComponent();
    SpawnSystem::AddVSMove(this);
}

void EntitySpawn::InitData() {
    lifeTimer = triggerTimer = 0;
    triggerCountNow = SpawnCache->TriggerCount;
    attackValue = GetOwnerSpawnAttackValue();
    hpMax = HPNow = GetOwnerSpawnHP();
    hpValue = static_cast<float>(hpMax);
    isBooming = false;
    needDelayTouchCheck = true;
    touchEnableTime = Time::Now() + TouchDelayTime;
}

void EntitySpawn::InitComponent() {
    CacheComponents();
    SpawnCollider->Init(*this, *SpawnCache, OwnerTeam, IsOwnerPlayerTeam());
}

void EntitySpawn::CacheComponents() {
    if (!SpawnCollider) SpawnCollider = GetNode().GetInChildren<EntitySpawnCollider>();
}

bool EntitySpawn::IsOwnerPlayerTeam() const {
    return PlayerControl::IsLocalTeam(OwnerTeam);
}

// Without a saved owner the record's flat Attack is used. Otherwise the owner's stat is scaled and
// rounded up: a scale of 0.35 on 101 gives 35.35 and so 36. Neither result goes below 0.
int EntitySpawn::GetOwnerSpawnAttackValue() const {
    const SaveEntityPtr save = Owner.Save();
    if (!save) return std::max(SpawnCache->Attack, 0);
    const int stat = save->Control().AttackStat(SkillCache->TypeAtt);
    return std::max(Mathc::CeilToInt(SpawnCache->AttackScale * static_cast<float>(stat)), 0);
}

int EntitySpawn::GetOwnerSpawnAttackValue(const EntityBase& entity, bool useTargetRestrain) const {
    int value = attackValue;
    if (useTargetRestrain) GetRestrainInfo(entity, value);
    return value;
}

// A spawn without a cache also asks to be moved, so that VSMove can recycle it.
bool EntitySpawn::NeedsVSMove() const {
    return !SpawnCache || SpawnCache->LifeTime > 0 || SpawnCache->TriggerInterval > 0 || needDelayTouchCheck;
}

// Each step may recycle the spawn and null SpawnCache, so activity is checked again before the
// next one.
void EntitySpawn::VSMove() {
    if (!IsActive()) return;
    if (!SpawnCache) return Recycle();
    VSMoveTouchDelay();
    if (IsActive()) VSMoveLife();
    if (IsActive()) VSMoveTrigger();
}

void EntitySpawn::VSMoveLife() {
    if (SpawnCache->LifeTime <= 0) return;
    lifeTimer += Time::FixedDelta;
    DecayHPByLifeTime();
    if (IsActive() && lifeTimer >= SpawnCache->LifeTime) OrderTimeOver();
}

// Spreads the full hit points evenly over the life, so damage also shortens it. With 100 points
// over 10 seconds, 80 are left after 2 seconds; a hit of 50 leaves 30, which last 3 seconds more.
void EntitySpawn::DecayHPByLifeTime() {
    const auto full = static_cast<float>(hpMax);
    hpValue = Mathc::Limit(hpValue - full / SpawnCache->LifeTime * Time::FixedDelta, 0.0f, full);
    const int shown = Mathc::CeilToInt(hpValue);
    // The bar is refreshed only when the whole number changes: a drop from 100 to 99.8 still shows
    // 100.
    if (std::exchange(HPNow, shown) == shown) return;
    RefreshHP();
    if (HPNow <= 0) OrderDie();
}

void EntitySpawn::VSMoveTrigger() {
    const float interval = SpawnCache->TriggerInterval;
    if (interval <= 0) return;
    triggerTimer += Time::FixedDelta;
    if (triggerTimer < interval) return;
    // Keeps the remainder instead of resetting to 0, so that the triggers do not drift. At most
    // one trigger happens in a step.
    triggerTimer -= interval;
    // A count of 0 means no limit. With a count of 3 and an interval of 0.5, the spawn acts at
    // 0.5, 1 and 1.5 seconds and is then recycled.
    const bool isLast = SpawnCache->TriggerCount > 0 && --triggerCountNow <= 0;
    OrderEffect();
    if (isLast) Recycle();
}

// Running out of time plays the spawn's own effect and never the explosion, which belongs to
// OrderDie.
void EntitySpawn::OrderTimeOver() {
    PlaySpawnEffect();
    Recycle();
}

bool EntitySpawn::OrderHurt(int hurt, DataAttackType type, const std::string& info) {
    if (!IsActive()) return false;
    // The text shows the change that took place, not the hurt asked for: a hurt of 50 against 30
    // points shows -30. Mending stops at hpMax.
    const int before = std::exchange(HPNow, Mathc::Limit(HPNow - hurt, 0, hpMax));
    // The exact value follows the whole one, or the next decay step would undo the hit.
    hpValue = static_cast<float>(HPNow);
    PlayHPHurt(HPNow - before, type, info);
    RefreshHP();
    if (HPNow > 0) return false;
    OrderDie();
    return true;
}

void EntitySpawn::OrderDie() {
    if (!IsActive()) return;
    // Passes false because the Recycle below ends the spawn in either case.
    SpawnCache->IsBoomOnDie ? OrderBoom(false) : PlaySpawnEffect();
    Recycle();
}

void EntitySpawn::OrderBoom(bool isRecycle) {
    // The flag keeps an explosion from setting off another one of the same spawn while its effects
    // are still being dealt out.
    if (!IsActive() || isBooming) return;
    isBooming = true;
    OrderEffect();
    isBooming = false;
    if (isRecycle) Recycle();
}

void EntitySpawn::OrderEffect() {
    PlayEffect();
    SpawnCollider->ForEachTargetEntity([this](EntityBase& entity) { OrderEffect(entity); });
}

// Buff skills only add the spawn's buff and cures only heal; every other type does damage. The
// check comes first, since an earlier target may have led to the spawn's end and SkillCache would
// then be null.
void EntitySpawn::OrderEffect(EntityBase& entity) {
    if (!CanEffectEntity(entity)) return;
    if (SkillCache->TypeEff == DataEffectType::Buff) {
        OrderBuffAttack(entity);
    } else if (SkillCache->TypeEff != DataEffectType::Cure) {
        OrderHurtEntity(entity);
    } else if (attackValue > 0) {
        entity.OrderCure(attackValue, SkillCache->TypeAtt, SkillCache->ID);
    }
}

bool EntitySpawn::CanEffectEntity(const EntityBase& entity) const {
    return IsActive() && !entity.IsDie() && IsTargetTeam(entity.TeamType);
}

bool EntitySpawn::OrderHurtEntity(EntityBase& entity) {
    bool isKilled = false;
    // Asks for the unscaled value because GetRestrainInfo below scales it in place; passing true
    // would apply the elements twice.
    if (int hurt = GetOwnerSpawnAttackValue(entity, false); hurt > 0) {
        // Held from before the hit, so that the experience is reckoned from this record whatever a
        // kill does to the monster's Save.
        const SaveEntityPtr record = entity.Save;
        const std::string label = GetRestrainInfo(entity, hurt);
        isKilled = entity.OrderHurt(hurt, SkillCache->TypeAtt, label, SkillCache->AddType);
        if (isKilled && Owner.IsAlive()) Owner.Body()->OrderExp(record);
    }
    // The buff goes to survivors, and also to monsters that took no damage because the attack
    // value was 0.
    if (!isKilled) OrderBuffAttack(entity);
    return isKilled;
}

std::string EntitySpawn::GetRestrainInfo(const EntityBase& entity, int& hurt) const {
    return EntityBase::RestrainLabel(entity.Save->GetSkillRestrain(*Skill, hurt));
}

void EntitySpawn::OrderBuffAttack(EntityBase& entity) const {
    if (SpawnCache->HasAddValue) entity.OrderBuff(SpawnCache->AddValue);
}

void EntitySpawn::PlayEffect() const {
    CombatSystem::OrderSkillHitFX(Position(), *Skill);
}

void EntitySpawn::PlaySpawnEffect() const {
    CombatSystem::OrderFX(Position(), ID(), CombatFxType::Spawn);
}

void EntitySpawn::PlayHPHurt(int value, DataAttackType type, const std::string& info) const {
    CombatSystem::OrderHPText(Position(), value, type, info);
}

void EntitySpawn::RefreshHP() const {
    SpawnCollider->RefreshHP(ProgHP());
}

void EntitySpawn::Recycle() {
    // Clears the flag and tests its old value in one go, so a second call is harmless; several
    // callers recycle after an effect that may have done so already.
    if (!std::exchange(IsControl, false)) return;
    SpawnCollider->Recycle();
    // Comes before the pointers are cleared, so ID and FigureID still answer from the cache while
    // the spawn is handed back.
    SpawnSystem::PushSpawn(*this);
    Owner = nullptr;
    Data = nullptr;
    SpawnCache = nullptr;
    Skill = nullptr;
    SkillCache = nullptr;
    HPNow = hpMax = 0;
    needDelayTouchCheck = false;
}
