// The physical and visible side of a spawn: its colliders and area queries, its HP bars, icon and shadow.
// The first collider of the object is the spawn's area.
#pragma once

#include "battle/BattleTypes.h"

class DataCacheSpawn;
class EntityHPBase;
class EntitySpawn;

namespace engine {
class SpriteRenderer;
}

class EntitySpawnCollider : public engine::Component {
public:
    void Init(EntitySpawn& owner, const DataCacheSpawn& spawnCache, EntityTeamType ownerTeam, bool isOwnerPlayerTeam);
    void Recycle();
    void RefreshHP(float prog) const;

    // Once for each monster in the area, however many colliders it has.
    void ForEachTargetEntity(const std::function<void(EntityBase&)>& action) const;
    // Touches whatever is already inside.
    void CheckTouchOverlaps(bool canTouchEntity, bool canTouchBullet) const;
    // Drops a contact that has already been reported in this frame.
    void DispatchTouch(engine::Collider& collision);

    void Bind(engine::Binder& bind) override;
    void OnTriggerEnter(engine::Collider& collision) override { DispatchTouch(collision); }

private:
    void CacheComponents();
    std::vector<Ref<engine::Collider>> Overlaps(engine::LayerMask layers) const;
    void DispatchTouch(engine::Collider& collision, bool canTouchEntity, bool canTouchBullet) const;

    Ref<engine::SpriteRenderer> SRIcon, SRShadow;
    // For the player's side, and for the others.
    std::vector<Color> ShadowColors{{0.25f, 0.5f, 1, 0.45f}, {1, 0.25f, 0.2f, 0.45f}};
    std::vector<Ref<EntityHPBase>> EntityHPs;
    Ref<EntitySpawn> spawn;
    Ref<engine::Collider> mainCollider;
    std::vector<Ref<engine::Collider>> colliderRefs;
    Ref<engine::Collider> lastTouchCollider;
    int lastTouchFrame = -1;
    bool isComponentCacheInited = false;
};
