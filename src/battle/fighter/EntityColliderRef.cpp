#include "battle/fighter/EntityColliderRef.h"

#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityBase.h"
#include "battle/spawns/EntitySpawn.h"

Ref<EntityColliderRef> EntityColliderRef::GetOrAdd(engine::Collider& collider) {
    return collider.GetNode().GetOrAdd<EntityColliderRef>();
}

void EntityColliderRef::Bind(const Colliders& colliders, engine::Component& owner) {
    for (const auto& collider : colliders) {
        if (collider) GetOrAdd(*collider)->owner = owner;
    }
}

void EntityColliderRef::Clear(const Colliders& colliders, const engine::Component& owner) {
    for (const auto& collider : colliders) {
        const auto link = collider ? collider->GetNode().Get<EntityColliderRef>() : nullptr;
        if (link && link->owner == &owner) link->owner = nullptr;
    }
}

template <class T>
Ref<T> EntityColliderRef::Find(const Ref<engine::Collider>& collider) {
    if (!collider) return nullptr;
    const auto link = collider->GetNode().Get<EntityColliderRef>();
    const Ref<T> linked = link ? link->owner.As<T>() : nullptr;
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
