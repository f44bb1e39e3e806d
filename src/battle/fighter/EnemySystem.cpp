/*
 * Keeps one list of monsters per side and one of items, and answers the searches by walking them.
 * Monsters enter through Add, which EntityBase calls at the end of its Init, and each change is
 * passed on to the battle screens. Searches for a target visit the living and keep the lowest
 * score, be it squared distance or HP; the plain list getters include the dead. The game state is
 * worked out from the same lists together with the player's own team.
 */
#include "battle/fighter/EnemySystem.h"

#include "battle/BattleScreens.h"
#include "battle/fighter/EntitySystem.h"
#include "battle/items/EntityItem.h"
#include "battle/scene/PlayerControl.h"
#include "battle/scene/SceneControl.h"
#include "data/GlobalCache.h"

namespace {

// Keeps the candidate with the lowest score; the first one among equals.
template <class T>
struct Lowest {
    void Offer(T& candidate, float candidateScore) {
        if (best && candidateScore >= score) return;
        best = candidate;
        score = candidateScore;
    }

    Ref<T> best;
    float score = 0;
};

bool MayTake(EntityTeamType taker, EntityTeamType thrower) {
    // Refuses in one case only: in a Combat level, when the thrower is the local team and the
    // taker is on another side.
    return taker == thrower || GlobalCache::LevelType() != LevelType::Combat || !PlayerControl::IsLocalTeam(thrower);
}

}  // namespace

// Walks the live lists, so the visitor must not add or remove monsters, which would invalidate the
// loop. GetEntities returns a copy that can be walked while the lists change.
template <class Visit>
void EnemySystem::ForEachLiving(Visit visit) {
    for (const Entities& team : Instance()->Dict) {
        for (const Ref<EntityBase>& entity : team) {
            if (entity && !entity->IsDie()) visit(*entity);
        }
    }
}

Ref<EntityBase> EnemySystem::CreateEnemy(const SaveEntityPtr& save, Vec2 point) {
    const Ref<EntityBase> entity = EntitySystem::GetEntity(save);
    // Placed before Init, which registers the monster and so makes it visible to the searches.
    entity->OrderSetPosition(point);
    entity->Init(save, EntityTeamType::TeamB);
    return entity;
}

void EnemySystem::Add(EntityBase& entity, EntityTeamType type) {
    Instance()->Dict.at(ToInt(type)).emplace_back(entity);
    BattleScreens::Get().OrderAddEntity(entity.Save, type);
}

void EnemySystem::Remove(EntityBase& entity, EntityTeamType type) {
    std::erase(Instance()->Dict.at(ToInt(type)), &entity);
    BattleScreens::Get().OrderRemoveEntity(entity.Save, type);
}

void EnemySystem::Add(EntityItem& item) {
    Instance()->ListItem.emplace_back(item);
}

void EnemySystem::Remove(EntityItem& item) {
    std::erase(Instance()->ListItem, &item);
}

Ref<EntityBase> EnemySystem::GetEnemy(const EntityBase& entity) {
    Lowest<EntityBase> nearest;
    ForEachLiving([&](EntityBase& other) {
        if (other.TeamType == entity.TeamType) return;
        nearest.Offer(other, SqrDistance(other.Position(), entity.Position()));
    });
    return nearest.best;
}

float EnemySystem::GetSpeedThinkAverage(const EntityBase& source) {
    int sum = 0, count = 0;
    ForEachLiving([&](const EntityBase& other) {
        if (&other == &source) return;
        sum += other.Save->SpeedThink();
        ++count;
    });
    // Nobody else alive would mean dividing by zero. Otherwise the whole sum is cast before the
    // division, so speeds 3 and 4 average 3.5.
    if (count == 0) return static_cast<float>(source.Save->SpeedThink());
    return static_cast<float>(sum) / static_cast<float>(count);
}

CatchTargetType EnemySystem::GetEnemyHulu(EntityTeamType type, Ref<EntityBase>& entity) {
    Lowest<EntityBase> weakest;
    ForEachLiving([&](EntityBase& other) {
        if (other.TeamType != type && other.Save->IsCatch())
            weakest.Offer(other, static_cast<float>(other.Save->HPNow));
    });
    // Written even when nothing fits, so the caller gets null along with None and not an earlier
    // target.
    entity = weakest.best;
    if (!entity) return CatchTargetType::None;
    return entity->Save->IsMaster() ? CatchTargetType::Owned : CatchTargetType::Wild;
}

EnemySystem::Entities EnemySystem::GetEntities() {
    Entities all;
    for (const Entities& team : Instance()->Dict) all.insert(all.end(), team.begin(), team.end());
    return all;
}

EnemySystem::Entities EnemySystem::GetEntitys(EntityTeamType AttType) {
    Entities others = GetEntities();
    std::erase_if(others, [&](const Ref<EntityBase>& entity) { return entity->TeamType == AttType; });
    return others;
}

Ref<EntityBase> EnemySystem::GetEntity(const SaveEntityPtr& save) {
    for (const Ref<EntityBase>& entity : GetEntities()) {
        if (entity->Save == save) return entity;
    }
    return nullptr;
}

Ref<EntityItem> EnemySystem::GetItem(const EntityBase& entity, float MaxDist) {
    Lowest<EntityItem> nearest;
    for (const Ref<EntityItem>& item : Instance()->ListItem) {
        if (!item->IsComplete || !GetItemTeam(entity, item->Type)) continue;
        nearest.Offer(*item, SqrDistance(item->Position(), entity.Position()));
    }
    // Both sides are squared: with MaxDist 5, an item 4 units away scores 16 and passes against
    // 25. With no item the score is still 0 and passes, but then the best is null anyway.
    return nearest.score <= MaxDist * MaxDist ? nearest.best : nullptr;
}

bool EnemySystem::GetItemTeam(const EntityBase& entity, EntityTeamType TypeItem) {
    return MayTake(entity.TeamType, TypeItem);
}

bool EnemySystem::IsItem(EntityTeamType Type) {
    // Unlike GetItem, this does not ask for IsComplete, so an item that has yet to land counts
    // too.
    return std::ranges::any_of(Instance()->ListItem, [&](const auto& item) { return MayTake(Type, item->Type); });
}

// An empty player team is also a defeat, since all_of holds for an empty range.
GameStateType EnemySystem::StateGameOver() {
    // Defeat comes first, so a mutual knock-out is lost.
    if (std::ranges::all_of(GlobalCache::Data().Entitys(), &SaveEntity::IsDie)) return GameStateType::Defeated;
    // A foe held by a gourd counts as dead in ForEachLiving. Without the wait for open catches,
    // throwing at the last foe would win the battle before the catch is decided.
    if (!SceneControl::IsOverNPC() || Catch > 0) return GameStateType::None;

    bool hasFoe = false;
    ForEachLiving([&](const EntityBase& entity) { hasFoe |= !entity.IsPlayerTeam(); });
    return hasFoe ? GameStateType::None : GameStateType::Victory;
}

void EnemySystem::Recycle() {
    Singleton::Recycle();
    Clear();
}

void EnemySystem::Clear() {
    // The count is static and does not go away with the lists; one left over would hold back the
    // next battle's victory.
    Catch = 0;
    Dict = {};
    ListItem.clear();
}
