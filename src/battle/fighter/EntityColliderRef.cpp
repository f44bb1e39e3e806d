/*
 * Keeps one owner link on a collider's node and looks owners up through it. The public overloads
 * for monsters, spawns and bullets all pass through the same templates, which use Owner to pick
 * the matching field. Owners bind their colliders, and clear them again without harming a link
 * that has since gone to another.
 */
#include "battle/fighter/EntityColliderRef.h"

#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityBase.h"
#include "battle/spawns/EntitySpawn.h"

// These specialisations have to stand before the templates below that use them.
template <>
Ref<EntityBase> EntityColliderRef::Owner() const {
    return Entity();
}

template <>
Ref<EntitySpawn> EntityColliderRef::Owner() const {
    return Spawn();
}

template <>
Ref<EntityBulletBase> EntityColliderRef::Owner() const {
    return Bullet();
}

void EntityColliderRef::Bind(EntityBase& owner) {
    // Clearing first keeps to a single owner, even when the collider last served another kind.
    Clear();
    entity = owner;
}

void EntityColliderRef::Bind(EntitySpawn& owner) {
    Clear();
    spawn = owner;
}

void EntityColliderRef::Bind(EntityBulletBase& owner) {
    Clear();
    bullet = owner;
}

void EntityColliderRef::Clear() {
    entity = nullptr;
    spawn = nullptr;
    bullet = nullptr;
}

Ref<EntityColliderRef> EntityColliderRef::GetOrAdd(engine::Collider& collider) {
    return collider.GetNode().GetOrAdd<EntityColliderRef>();
}

// Null colliders in the list are skipped, and a missing link component is added.
template <class T>
void EntityColliderRef::BindAll(const Colliders& colliders, T& owner) {
    for (const auto& collider : colliders) {
        if (collider) GetOrAdd(*collider)->Bind(owner);
    }
}

template <class T>
void EntityColliderRef::ClearAll(const Colliders& colliders, const T& owner) {
    for (const auto& collider : colliders) {
        const auto link = collider ? collider->GetNode().Get<EntityColliderRef>() : nullptr;
        // The link may have been bound to a new owner meanwhile; comparing addresses leaves that
        // one in place.
        if (link && link->Owner<T>() == &owner) link->Clear();
    }
}

void EntityColliderRef::Bind(const Colliders& colliders, EntityBase& owner) {
    BindAll(colliders, owner);
}

void EntityColliderRef::Bind(const Colliders& colliders, EntitySpawn& owner) {
    BindAll(colliders, owner);
}

void EntityColliderRef::Bind(const Colliders& colliders, EntityBulletBase& owner) {
    BindAll(colliders, owner);
}

void EntityColliderRef::Clear(const Colliders& colliders, const EntityBase& owner) {
    ClearAll(colliders, owner);
}

void EntityColliderRef::Clear(const Colliders& colliders, const EntitySpawn& owner) {
    ClearAll(colliders, owner);
}

void EntityColliderRef::Clear(const Colliders& colliders, const EntityBulletBase& owner) {
    ClearAll(colliders, owner);
}

template <class T>
Ref<T> EntityColliderRef::Find(const Ref<engine::Collider>& collider) {
    if (!collider) return nullptr;
    const auto link = collider->GetNode().Get<EntityColliderRef>();
    const Ref<T> linked = link ? link->Owner<T>() : nullptr;
    // A link that is empty or names another kind of owner gives null here, and the search goes up
    // the tree instead.
    return linked ? linked : collider->GetNode().GetInParents<T>();
}

Ref<EntityBase> EntityColliderRef::GetEntity(Ref<engine::Collider> collider) {
    return Find<EntityBase>(collider);
}

Ref<EntitySpawn> EntityColliderRef::GetSpawn(Ref<engine::Collider> collider) {
    return Find<EntitySpawn>(collider);
}

Ref<EntityBulletBase> EntityColliderRef::GetBullet(Ref<engine::Collider> collider) {
    return Find<EntityBulletBase>(collider);
}
