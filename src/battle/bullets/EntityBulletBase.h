// A projectile of a skill. It gathers speed along its heading, may home on its target, and ends by hitting a monster,
// by being stopped by a wall or mine, or by bursting at the end of its range.
// How it meets walls and mines is in EntityBulletInterception.cpp.
#pragma once

#include "battle/fighter/Fighter.h"
#include "data/records/DataSkill.h"
#include "frame/Prelude.h"

class CombatFxBullet;
class EntitySpawn;

namespace engine {
struct CastHit;
class Collider;
class SpriteRenderer;
}  // namespace engine

class EntityBulletBase : public engine::Component {
public:
    // A launch calls these four in this order.
    virtual void Init(const Fighter& owner, const DataSkill& Data);
    virtual void SetPositionAndRotation(Vec2 position, float rotation);
    void SetTarget(const Fighter& target) { enemy = target; }
    virtual void SetTarget(Vec2 point) { pointTarget = point; }

    virtual void VSMove();
    void VSMoveUpdate() { Place(); }
    virtual void Recycle();

    // True when it cannot hurt this monster.
    bool GetHurt(const EntityBase* victim) const;
    // It has touched a monster.
    virtual void OrderHurt(EntityBase& victim, int hurt);
    // True when a wall or mine before the monster took the bullet first.
    bool TryTouchSpawnBeforeEntity(const EntityBase* target);
    // Pays hit points to a wall or mine. True when that was the end of it.
    bool OrderHurtSpawn(int hurt) { return OrderHurtSpawn(hurt, Position()); }
    bool OrderHurtSpawn(int hurt, Vec2 point);
    // What it starts with against walls and mines.
    int GetBulletHP() const;

    // Where it is drawn; the flight itself keeps its own point.
    Vec2 Position() const { return GetNode().Position(); }
    // An owner that has since left the field still counts.
    bool HasOwner() const { return static_cast<bool>(entity); }
    const Fighter& Owner() const { return entity; }
    EntityTeamType OwnerTeam() const { return entity.Team(); }
    bool IsEnemy() const { return enemy.IsAlive(); }
    int HPBullet() const { return hpBullet; }
    // The skill stays readable after recycling, until the next launch.
    const DataSkill* SkillData() const { return Skill; }
    const DataCacheSkill* SkillDataCache() const { return SkillCache; }
    const std::string& ID() const { return SkillCache->ID; }
    const std::string& IDBullet() const { return SkillCache->IDBullet; }
    const std::string& IDBullet2() const { return SkillCache->IDBullet2; }
    float Speed() const { return SkillCache->Speed; }
    float SpeedR() const { return SkillCache->SpeedR; }
    float Guided() const { return SkillCache->Guided; }
    float GuidedAngle() const { return SkillCache->GuidedAngle; }
    float Distance() const { return SkillCache->Distance; }
    float DistanceValue() const { return SkillCache->DistanceValue; }
    float TimeValue() const { return SkillCache->Time; }
    DataEffectType TypeEff() const { return SkillCache->TypeEff; }
    bool IsEffDef() const { return SkillCache->IsEffDef; }
    float Aoe() const { return SkillCache->Aoe; }
    float AttRepel() const { return SkillCache->AttRepel; }

    void Bind(engine::Binder& bind) override;

    bool IsControl = false;  // from Init until Recycle
    int BulletSystemIndex = -1;

protected:
    // Moves `moveEnd` on by this step's distance.
    virtual void VSMoveBullet();
    virtual Vec2 GetSpawnPoint() const { return Position(); }
    void OrderStepTimerOver();
    // Shows the bullet where its flight has brought it.
    void Place();
    void TurnTo(float degrees) { rotateEnd = engine::Angle360(degrees); }

    const DataSkill* Skill = nullptr;
    const DataCacheSkill* SkillCache = nullptr;
    Fighter enemy;
    Vec2 pointTarget{0};
    Vec2 moveEnd{0};
    float rotateEnd = 0;      // degrees, in [0, 360)
    float StepTimer = 0;      // distance left
    float speedNowValue = 0;  // distance of the last step

private:
    // The spawns that one query has already met.
    class SpawnTouchCache;

    static Vec2 GetDirection(float angle) { return engine::Direction(angle); }
    void InitData();
    void InitComponent();
    bool IsStock() const;
    void InitShot() const;
    void InitFollow();
    void MoveFollow();
    void InitHit() const;
    void InitHitDefault() const;

    bool IsPiercing() const;
    bool HasBoomDelay() const { return TimeValue() > 0 && Aoe() > 0; }
    void StartBoomDelay();
    void VSMoveBoomDelay();
    // The periodic burst of a piercing bullet.
    void OrderHurt();
    void OrderBoom(bool isRecycle);
    // Shows the hit and, with an area, strikes all around.
    void Burst();
    void OrderHit() const;
    void OrderExp(const SaveEntityPtr& defeated) const;
    void OrderSpawnOnce(Vec2 point);

    static void SortSpawnHits(std::vector<engine::CastHit>& hits);
    bool CanTouchSpawn() const;
    float GetSpawnCastRadius() const;
    bool TryTouchSpawnBetween(Vec2 start, Vec2 end);
    bool TryTouchSpawnAlong(Vec2 start, Vec2 end);
    bool TryTouchSpawnOverlaps(Vec2 point);
    bool TryTouchSpawn(Ref<EntitySpawn> spawn, SpawnTouchCache& touched, Vec2 touchPoint);
    void OrderInterceptBoom(Vec2 point);

    int AudioVip = 5;
    std::string IDAudioShoot = "发射-通用";  // empty is silent; a stock bullet sounds like its element
    bool IsFollow = false;                   // it drags a trail
    Ref<Node> TFFollow;
    std::string IDHit = "爆炸-通用", IDFollow = "拖尾-导弹";  // every launch chooses those of its skill
    Ref<CombatFxBullet> VFXFollow;
    bool isFollowBehind = true;  // placed since the trail last followed
    float followRotation = 0;
    Ref<engine::SpriteRenderer> picture;
    Ref<engine::Collider> collider2d;
    mutable std::optional<float> spawnCastRadius;  // until it is next placed
    std::vector<Ref<engine::Collider>> colliderRefs;
    Fighter entity;
    float speedNow = 0;
    Vec2 moveDirection{1, 0};
    float timerSkill = 0;  // distance since the last periodic burst
    float boomDelayTimer = 0;
    bool isBoomDelay = false;
    bool hasSpawned = false;
    int hpBullet = 0;
};
