// A mine, wall or totem left by a skill. It wears down over its life, acts on the monsters in its area at intervals,
// and may explode when touched or destroyed. What it does to those who run into it is in EntitySpawnContacts.cpp.
#pragma once

#include "battle/fighter/Fighter.h"
#include "battle/fighter/UnitBase.h"
#include "data/records/DataSkill.h"
#include "data/records/DataSpawn.h"

class EntityBulletBase;
class EntitySpawnCollider;

class EntitySpawn : public UnitBase {
public:
    static constexpr float TouchDelayTime = 0.2f;
    // The share of its species' HP with which a monster pushes against a wall.
    static constexpr float WallBlockMoveHurtRate = 0.7f;

    using UnitBase::Init;
    void Init(const Fighter& owner, const DataSpawn& data, const DataSkill& skill);
    void VSMove() override;
    // True when that destroyed it. A negative hurt mends it.
    bool OrderHurt(int hurt, DataAttackType type, const std::string& info);
    void Recycle();

    bool CanBlockMelee(EntityTeamType team) const;
    // Trades hit points with a bullet; false when the two pass through each other.
    bool TryTouchBullet(EntityBulletBase& bullet);
    bool TryTouchBullet(EntityBulletBase& bullet, Vec2 touchPoint);
    void TouchEntityFromCollider(Ref<EntityBase> entity);
    void TouchBulletFromCollider(Ref<EntityBulletBase> bullet);

    bool IsActive() const { return IsControl; }
    bool NeedsVSMove() const;
    DataSpawnKind Kind() const { return SpawnCache ? SpawnCache->Type : DataSpawnKind::Other; }
    const std::string& ID() const { return SpawnCache ? SpawnCache->ID : GetNode().Name(); }
    const std::string& FigureID() const { return SpawnCache ? SpawnCache->SpawnFigureID : GetNode().Name(); }
    float ProgHP() const { return hpMax > 0 ? static_cast<float>(HPNow) / static_cast<float>(hpMax) : 0; }

    void OnCreated() override { CacheComponents(); }
    void OnTriggerEnter(engine::Collider& collision) override;

    EntityTeamType OwnerTeam{};
    int HPNow = 0;
    int SpawnSystemIndex = -1;

private:
    void InitData();
    void InitComponent();
    void CacheComponents();
    bool IsOwnerPlayerTeam() const;
    int GetOwnerSpawnHP() const { return std::max(SpawnCache->HP, 1); }
    int GetOwnerSpawnAttackValue() const;
    // The value fixed at placement, on request scaled by the elements.
    int GetOwnerSpawnAttackValue(const EntityBase& entity, bool useTargetRestrain) const;

    void VSMoveLife();
    void VSMoveTrigger();
    void DecayHPByLifeTime();
    void OrderTimeOver();
    void OrderDie();
    void OrderBoom(bool isRecycle);

    void OrderEffect();
    void OrderEffect(EntityBase& entity);
    bool OrderHurtEntity(EntityBase& entity);
    void OrderBuffAttack(EntityBase& entity) const;
    bool CanEffectEntity(const EntityBase& entity) const;
    // Scales `hurt` by the elements, and answers the label for it.
    std::string GetRestrainInfo(const EntityBase& entity, int& hurt) const;
    void PlayEffect() const;
    void PlaySpawnEffect() const;
    void PlayHPHurt(int value, DataAttackType type, const std::string& info) const;
    void RefreshHP() const;

    void VSMoveTouchDelay();
    bool IsTouchReady() const;
    void CheckTouchOverlaps();
    void OnTouchEntity(EntityBase& entity);
    void OnTouchBullet(EntityBulletBase& bullet) { TryTouchBullet(bullet); }
    void OrderBlockMove(EntityBase& entity);
    static int GetWallBlockMoveHurt(const EntityBase& entity);
    bool CanWallBlockMove(int hurt) const { return hurt < HPNow; }
    bool CanTouchEntity(const EntityBase& entity) const;
    bool CanTouchBullet(const EntityBulletBase& bullet) const;
    bool CanBlockMove(const EntityBase& entity) const;
    bool IsBulletBlockKind() const { return Kind() == DataSpawnKind::Mine || Kind() == DataSpawnKind::Wall; }
    static int GetBulletHurt(const EntityBulletBase& bullet);
    bool IsTargetTeam(EntityTeamType team) const;

    const DataSpawn* Data = nullptr;
    const DataCacheSpawn* SpawnCache = nullptr;
    const DataSkill* Skill = nullptr;
    const DataCacheSkill* SkillCache = nullptr;
    Fighter Owner;
    Ref<EntitySpawnCollider> SpawnCollider;
    float lifeTimer = 0;
    float hpValue = 0;  // exact; HPNow is its ceiling
    float triggerTimer = 0;
    int triggerCountNow = 0;
    int hpMax = 0;
    int attackValue = 0;  // fixed when it is placed
    bool isBooming = false;
    float touchEnableTime = 0;
    bool needDelayTouchCheck = false;
};
