/*
 * Moves spawns between the pool and the field. OrderSpawn goes from the record to its cache, then
 * to the figure, whose pool supplies the object. PushSpawn takes a spawn off the step list before
 * pooling it, so an idle object is not stepped.
 */
#include "battle/spawns/SpawnSystem.h"

#include "battle/combat/CombatSystem.h"
#include "data/DataSystem.h"
#include "frame/resources/PoolSystem.h"

void SpawnSystem::VSMove() {
    spawnList.EachFromLast([](EntitySpawn& spawn) {
        if (spawn.IsActive() && spawn.NeedsVSMove()) spawn.VSMove();
    });
}

void SpawnSystem::Recycle() {
    Singleton::Recycle();
    spawnList.EachFromLast([](EntitySpawn& spawn) { spawn.Recycle(); });
    spawnList.Clear();
}

Ref<EntitySpawn> SpawnSystem::OrderSpawn(const Fighter& owner, const DataSkill& skill, const std::string& id,
                                         Vec2 point) {
    // Checked first because GetSpawn throws for an unknown identifier, whereas callers here expect
    // an empty result.
    if (!DataSystem::DictSpawn().Contains(id)) return nullptr;
    const DataSpawn* data = DataSystem::GetSpawn(id);
    const Ref<EntitySpawn> spawn = GetSpawn(DataSystem::GetSpawnCache(data)->SpawnFigureID);
    if (!spawn) return nullptr;
    // Placed before Init, so that Init already finds the spawn at its final position.
    spawn->GetNode().SetPosition(CombatSystem::GetMapPoint(point));
    spawn->Init(owner, *data, skill);
    return spawn;
}

Ref<EntitySpawn> SpawnSystem::GetSpawn(const std::string& id) {
    return PoolSystem::Get<EntitySpawn>(PathData::_Entity::GetSpawnPath(id));
}

void SpawnSystem::PushSpawn(EntitySpawn& spawn) {
    RemoveVSMove(spawn);
    PoolSystem::PushObj(PathData::_Entity::GetSpawnPath(spawn.FigureID()), spawn.GetNode());
}
