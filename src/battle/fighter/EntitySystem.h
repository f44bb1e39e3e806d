// Drives the monsters on the field: a game step for each living one, and a frame in which it smooths its motion.
// It also takes their bodies from the pool and gives them back.
#pragma once

#include "battle/StepList.h"
#include "battle/fighter/EntityBase.h"
#include "frame/Singleton.h"

class EntitySystem : public Singleton<EntitySystem> {
public:
    // A listed body for this monster, which the caller then places and initialises.
    static Ref<EntityBase> GetEntity(const SaveEntityPtr& save);
    static void PushEntity(EntityBase& entity);
    static void AddEntity(Ref<EntityBase> entity) { Instance()->entityList.Add(entity); }
    static void RemoveEntity(Ref<EntityBase> entity) { Instance()->entityList.Remove(entity); }
    static void RemoveEntityAt(int index) { Instance()->entityList.RemoveAt(index); }
    static int EntityCount() { return Instance()->entityList.Count(); }

    static void PushObj(const std::string& path, Ref<Node> obj);
    static void DestroyObj(Ref<Node> obj);

    void VSMove() override;
    void VSUpdate() override;
    void Recycle() override;

private:
    StepList<EntityBase, &EntityBase::EntitySystemIndex> entityList;
};
