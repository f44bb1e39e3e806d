// Places the mines, walls and totems that skills leave on the field, and steps those that need it.
#pragma once

#include "battle/StepList.h"
#include "battle/spawns/EntitySpawn.h"
#include "frame/Singleton.h"

class SpawnSystem : public Singleton<SpawnSystem> {
public:
    void VSMove() override;
    void Recycle() override;

    // The point is kept inside the field. Empty when the record or its figure is missing.
    static Ref<EntitySpawn> OrderSpawn(const Fighter& owner, const DataSkill& skill, const std::string& id, Vec2 point);
    static void PushSpawn(EntitySpawn& spawn);

    static void AddVSMove(Ref<EntitySpawn> spawn) { Instance()->spawnList.Add(spawn); }
    static void RemoveVSMove(Ref<EntitySpawn> spawn) { Instance()->spawnList.Remove(spawn); }
    static void RemoveVSMoveAt(int index) { Instance()->spawnList.RemoveAt(index); }
    static const std::vector<Ref<EntitySpawn>>& GetSpawns() { return Instance()->spawnList.Items(); }
    static int SpawnCount() { return Instance()->spawnList.Count(); }

private:
    static Ref<EntitySpawn> GetSpawn(const std::string& id);

    StepList<EntitySpawn, &EntitySpawn::SpawnSystemIndex> spawnList;
};
