// The link from a collider back to the monster, spawn or bullet that owns it, so that contacts and queries find the
// owner without searching the tree. It is added once to a collider's node and serves every later owner.
#pragma once

#include "battle/BattleTypes.h"

class EntityBulletBase;
class EntitySpawn;

class EntityColliderRef : public engine::Component {
public:
    using Colliders = std::vector<Ref<engine::Collider>>;

    static Ref<EntityColliderRef> GetOrAdd(engine::Collider& collider);
    static void Bind(const Colliders& colliders, engine::Component& owner);
    // Leaves alone the links that point to someone else.
    static void Clear(const Colliders& colliders, const engine::Component& owner);

    // The linked owner, else the first such component on the collider's node or above it.
    static Ref<EntityBase> GetEntity(Ref<engine::Collider> collider);
    static Ref<EntitySpawn> GetSpawn(Ref<engine::Collider> collider);
    static Ref<EntityBulletBase> GetBullet(Ref<engine::Collider> collider);

    using Component::Bind;

private:
    template <class T>
    static Ref<T> Find(const Ref<engine::Collider>& collider);

    Ref<engine::Component> owner;
};
