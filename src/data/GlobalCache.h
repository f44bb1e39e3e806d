// The way to the current save record, and the game state that lives only in memory. Every scene start reads the
// record anew, so monsters and stacks held across a scene change belong to a discarded copy.
#pragma once

#include "data/player/GlobalCacheSceretData.h"
#include "data/save/GlobalCacheData.h"

// The part of the game day.
BOOST_DEFINE_ENUM_CLASS(GameTimeType, Day, Eve, Night, End)

class GlobalCache {
public:
    // Always the same object; loading replaces its contents.
    static GlobalCacheData& Data();

    static void LoadSave();
    static void LoadSaveEnd() { IsLoadSave = false; }
    // Asks for a save and returns at once. See ESaveSystem for the result, and for quitting.
    static void Save();
    // Forgets the record, the transient state and the save file, as if the process had just begun.
    static void Reset();

    // The record's fields, to read or assign: `GlobalCache::LevelNodeUI() = id`. Assigning does not save.
    static int& Day() { return Data().Day; }
    static int& Time() { return Data().Time; }
    static GameSectionType& Section() { return Data().Section; }
    static std::string& Level() { return Data().Level; }
    static std::string& LevelNodeUI() { return Data().LevelNodeUI; }
    static std::string& LevelNodeUI2() { return Data().LevelNodeUI2; }
    static std::string& LevelNodeCombat() { return Data().LevelNodeCombat; }
    static std::string& LevelHome() { return Data().LevelHome; }
    static std::string& LevelNodeHome() { return Data().LevelNodeHome; }
    static ::LevelType& LevelType() { return Data().LevelStageType; }

    // One game hour passes.
    static void DayTimeEnd();
    // Game hours since the game began: the clock of eggs and memberships.
    static int NowHour();
    static GameTimeType LevelTimeType() { return GetLevelTimeType(Time()); }
    static GameTimeType LevelTimeTypeOld() { return GetLevelTimeType(Time() - 1); }
    static GameTimeType GetLevelTimeType(int hour);

    // The stage being fought in a battle scene, else the node the player stands on.
    static const std::string& LevelNode();
    // The current map's position in the level list.
    static int LevelIndex();
    static void NewLevel();
    // Takes the player home and heals the party.
    static void InitHome();
    // Jumps to a node, which `isHome` makes the new home.
    static void InitHome(std::string map, std::string node, bool isHome);

    static void UseItem(const SaveEntityPtr& save, const DataItem& item);
    static void CureEntity(const SaveEntityPtr& save);
    static void CureEntity() { Data().InitData(); }

    inline static GlobalCacheSceretData DataSceret;
    inline static bool Pvp_IsAuto = false;
    inline static int Pvp_Level = 0;  // 0 own levels, 1 all at 50, 2 all at 100
    inline static SaveEntityList Pvp_TeamA, Pvp_TeamB;
    inline static bool IsFly = false;  // the position was just set by a jump
    inline static bool IsLoadSave = false;
    inline static int LevelNPC = 0;  // difficulty of the next trainer battle
    inline static GameStateType StateType = GameStateType::None;
};
