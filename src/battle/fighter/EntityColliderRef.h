// The link from a collider back to the monster, spawn or bullet that owns it, so that contacts and queries find the
// owner without searching the tree. It is added once to a collider's node and serves every later owner.
#pragma once

#include "battle/BattleTypes.h"

class EntityBulletBase;
class EntitySpawn;

class EntityColliderRef : public engine::Component {
public:
    using Colliders = std::vector<Ref<engine::Collider>>;

    // At most one of the three is set.
    Ref<EntityBase> Entity() const { return entity; }
    Ref<EntitySpawn> Spawn() const { return spawn; }
    Ref<EntityBulletBase> Bullet() const { return bullet; }

    // Each forgets the other two.
    void Bind(EntityBase& owner);
    void Bind(EntitySpawn& owner);
    void Bind(EntityBulletBase& owner);
    void Clear();

    static Ref<EntityColliderRef> GetOrAdd(engine::Collider& collider);
    static void Bind(const Colliders& colliders, EntityBase& owner);
    static void Bind(const Colliders& colliders, EntitySpawn& owner);
    static void Bind(const Colliders& colliders, EntityBulletBase& owner);
    // Leaves alone the links that point to someone else.
    static void Clear(const Colliders& colliders, const EntityBase& owner);
    static void Clear(const Colliders& colliders, const EntitySpawn& owner);
    static void Clear(const Colliders& colliders, const EntityBulletBase& owner);

    // The linked owner, else the first such component on the collider's node or above it.
    static Ref<EntityBase> GetEntity(Ref<engine::Collider> collider);
    static Ref<EntitySpawn> GetSpawn(Ref<engine::Collider> collider);
    static Ref<EntityBulletBase> GetBullet(Ref<engine::Collider> collider);

    using Component::Bind;

private:
    template <class T>
    Ref<T> Owner() const;
    template <class T>
    static void BindAll(const Colliders& colliders, T& owner);
    template <class T>
    static void ClearAll(const Colliders& colliders, const T& owner);
    template <class T>
    static Ref<T> Find(const Ref<engine::Collider>& collider);

    Ref<EntityBase> entity;
    Ref<EntitySpawn> spawn;
    Ref<EntityBulletBase> bullet;
};
