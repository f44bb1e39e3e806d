// Knows who fights for which side and which items lie on the field, and so whether the battle is over.
// A monster stays registered until it leaves; the searches skip the dead and those held by a gourd.
#pragma once

#include <array>

#include "battle/BattleTypes.h"
#include "frame/Singleton.h"

class EntityItem;

// What a catching gourd would find.
enum class CatchTargetType { None, Owned, Wild };

class EnemySystem : public Singleton<EnemySystem> {
public:
    using Entities = std::vector<Ref<EntityBase>>;

    // Catching gourds whose outcome is still open.
    inline static int Catch = 0;

    // Puts a monster on the field for TeamB.
    static Ref<EntityBase> CreateEnemy(const SaveEntityPtr& save, Vec2 point);
    static void Add(EntityBase& entity, EntityTeamType type);
    static void Remove(EntityBase& entity, EntityTeamType type);
    static void Add(EntityItem& item);
    static void Remove(EntityItem& item);

    // The nearest living monster of another side.
    static Ref<EntityBase> GetEnemy(const EntityBase& entity);
    // Of everyone else alive, or the monster's own when it is alone.
    static float GetSpeedThinkAverage(const EntityBase& source);
    // The weakest monster that a gourd thrown by this side could go for.
    static CatchTargetType GetEnemyHulu(EntityTeamType type, Ref<EntityBase>& entity);
    // Everyone, and everyone not of this side, dead or alive.
    static Entities GetEntities();
    static Entities GetEntitys(EntityTeamType AttType);
    static Ref<EntityBase> GetEntity(const SaveEntityPtr& save);

    // The nearest landed item that the monster may take.
    static Ref<EntityItem> GetItem(const EntityBase& entity, float MaxDist);
    // Wild monsters leave the player's items alone; otherwise anyone takes anything.
    static bool GetItemTeam(const EntityBase& entity, EntityTeamType TypeItem);
    // Whether there is any item for this side to go for.
    static bool IsItem(EntityTeamType Type);

    static GameStateType StateGameOver();

    void Init() override { Clear(); }
    void Recycle() override;

private:
    void Clear();
    template <class Visit>
    static void ForEachLiving(Visit visit);

    std::array<Entities, engine::EnumEntries<EntityTeamType>.size()> Dict;
    std::vector<Ref<EntityItem>> ListItem;
};
