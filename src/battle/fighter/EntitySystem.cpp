/*
 * Lists the bodies that are on the field and steps them, skipping the dead. A body is listed when
 * it leaves the pool and unlisted before it goes back.
 */
#include "battle/fighter/EntitySystem.h"

#include "frame/resources/PoolSystem.h"

Ref<EntityBase> EntitySystem::GetEntity(const SaveEntityPtr& save) {
    const std::string path = PathData::_Entity::GetPath(save->Path(), EntityType::Entity);
    const auto entity = PoolSystem::Get<EntityBase>(path);
    // A missing body stops here with the record's ID and path, before anything is listed.
    if (!entity) throw std::runtime_error(fmt::format("{} has no body at {}", save->ID, path));
    AddEntity(entity);
    return entity;
}

void EntitySystem::PushEntity(EntityBase& entity) {
    RemoveEntity(entity);
    PushObj(PathData::_Entity::GetPath(entity.Save->Path(), entity.EntityType), entity.GetNode());
}

void EntitySystem::PushObj(const std::string& path, Ref<Node> obj) {
    PoolSystem::PushObj(path, obj);
}

void EntitySystem::DestroyObj(Ref<Node> obj) {
    if (obj) obj->Destroy();
}

void EntitySystem::VSMove() {
    entityList.EachFromLast([](EntityBase& entity) {
        if (!entity.IsDie()) entity.VSMove();
    });
}

void EntitySystem::VSUpdate() {
    // Going from the last index down keeps a removal from disturbing the entries still to be
    // visited. Dead or vanished entries are dropped here, not in the game step.
    for (int index = entityList.Count() - 1; index >= 0; --index) {
        const Ref<EntityBase> entity = entityList.Items()[index];
        if (entity && !entity->IsDie()) {
            entity->VSMoveUpdate();
        } else {
            entityList.RemoveAt(index);
        }
    }
}

void EntitySystem::Recycle() {
    Singleton::Recycle();
    entityList.Clear();
}
