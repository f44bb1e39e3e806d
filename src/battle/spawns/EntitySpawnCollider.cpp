/*
 * Ties a spawn's colliders and sprites to the battle rules. Init stores the owner, gathers the
 * colliders once and registers each with EntityColliderRef, which later turns a hit collider back
 * into its monster or bullet. Touches arrive from trigger callbacks or from the overlap query, and
 * both routes meet in the private DispatchTouch, which calls back into the spawn. After Recycle
 * there is no owner, so queries come back empty and touches are ignored until the next Init.
 */
#include "battle/spawns/EntitySpawnCollider.h"

#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/fighter/EntityComponents.h"
#include "battle/spawns/EntitySpawn.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr engine::LayerMask TargetLayerMask = LayerMaskOf(Layers::Player, Layers::Enemy);
constexpr engine::LayerMask TouchLayerMask = TargetLayerMask | LayerMaskOf(Layers::Bullet);
constexpr size_t MostCollidersSeen = 32;  // by one query

// The layer belongs to a single node, so the whole subtree is walked.
void EnsureSpawnLayer(Node& node) {
    node.SetLayer(ToInt(Layers::Spawn));
    for (const auto& child : node.Children()) EnsureSpawnLayer(*child);
}

}  // namespace

void EntitySpawnCollider::Bind(engine::Binder& bind) {
    bind.Optional("SRIcon", SRIcon);
    bind.Optional("SRShadow", SRShadow);
    bind("ShadowColors", ShadowColors);
    bind.Optional("EntityHPs", EntityHPs);
}

// The order matters: CacheComponents reads `spawn`, and the binding and the enabling need the
// colliders that it finds.
void EntitySpawnCollider::Init(EntitySpawn& owner, const DataCacheSpawn& spawnCache, EntityTeamType ownerTeam,
                               bool isOwnerPlayerTeam) {
    spawn = owner;
    CacheComponents();
    EntityColliderRef::Bind(colliderRefs, owner);
    if (mainCollider) mainCollider->SetEnabled(true);

    RefreshHP(owner.ProgHP());
    for (const auto& bar : EntityHPs) bar->SetColor(ownerTeam);
    if (SRIcon && spawnCache.IsEntityDefault) SRIcon->SetSprite(spawnCache.Icon);
    if (SRShadow && !ShadowColors.empty()) {
        // The index is clamped to the list: with one colour, both sides use entry 0. An empty list
        // is ruled out above, because size() - 1 would wrap around.
        SRShadow->SetTint(ShadowColors[std::min<size_t>(isOwnerPlayerTeam ? 0 : 1, ShadowColors.size() - 1)]);
    }
}

void EntitySpawnCollider::CacheComponents() {
    // The exchange returns the old flag, so only the first Init gets past. Recycle leaves the flag
    // set, and the collider list is kept for reuse.
    if (std::exchange(isComponentCacheInited, true)) return;
    EnsureSpawnLayer(spawn->GetNode());
    colliderRefs = spawn->GetNode().GetAllInChildren<engine::Collider>(engine::Hidden::Include);
    if (!colliderRefs.empty()) mainCollider = colliderRefs.front();
}

void EntitySpawnCollider::Recycle() {
    if (mainCollider) mainCollider->SetEnabled(false);
    // Needs the owner, so it must come before `spawn` is cleared.
    if (spawn) EntityColliderRef::Clear(colliderRefs, *spawn);
    spawn = nullptr;
    // Forgotten, so that a reuse within the same frame does not lose its first touch.
    lastTouchCollider = nullptr;
    lastTouchFrame = -1;
}

void EntitySpawnCollider::RefreshHP(float prog) const {
    for (const auto& bar : EntityHPs) bar->Refresh(prog);
}

std::vector<Ref<engine::Collider>> EntitySpawnCollider::Overlaps(engine::LayerMask layers) const {
    if (!spawn || !mainCollider) return {};
    auto found = engine::Physics::OverlapCollider(*mainCollider, layers);
    // The cap counts colliders, not monsters: of 40 found, the first 32 stay.
    if (found.size() > MostCollidersSeen) found.resize(MostCollidersSeen);
    return found;
}

void EntitySpawnCollider::ForEachTargetEntity(const std::function<void(EntityBase&)>& action) const {
    std::unordered_set<const EntityBase*> effectEntitySet;
    for (const auto& collider : Overlaps(TargetLayerMask)) {
        const Ref<EntityBase> entity = EntityColliderRef::GetEntity(collider);
        // insert reports true only the first time, so a monster with three colliders is acted on
        // once.
        if (entity && effectEntitySet.insert(entity.Get()).second) action(*entity);
    }
}

void EntitySpawnCollider::CheckTouchOverlaps(bool canTouchEntity, bool canTouchBullet) const {
    if (!canTouchEntity && !canTouchBullet) return;
    // Goes straight to the private overload, past the same-frame filter. If a touch recycles this
    // component, the remaining colliders are ignored, since the owner is checked each time.
    for (const auto& collider : Overlaps(TouchLayerMask)) DispatchTouch(*collider, canTouchEntity, canTouchBullet);
}

void EntitySpawnCollider::DispatchTouch(engine::Collider& collision) {
    // Both this component and EntitySpawn forward trigger callbacks here, so one contact may come
    // twice in a row. The same collider counts again in a later frame.
    if (lastTouchCollider == &collision && lastTouchFrame == engine::Time::Frame()) return;
    lastTouchCollider = collision;
    lastTouchFrame = engine::Time::Frame();
    DispatchTouch(collision, true, true);
}

void EntitySpawnCollider::DispatchTouch(engine::Collider& collision, bool canTouchEntity, bool canTouchBullet) const {
    if (!spawn) return;
    // Layer() is a number, so it is turned into a bit before it is tested against the mask.
    if (canTouchEntity && (engine::MaskOf(collision.Layer()) & TargetLayerMask)) {
        spawn->TouchEntityFromCollider(EntityColliderRef::GetEntity(collision));
    } else if (canTouchBullet && collision.Layer() == ToInt(Layers::Bullet)) {
        spawn->TouchBulletFromCollider(EntityColliderRef::GetBullet(collision));
    }
}
