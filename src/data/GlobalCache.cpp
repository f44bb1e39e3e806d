/*
 * Gives access to the single save record, moves the game clock and the player's position in it,
 * and hands loading and saving to ESaveSystem. The accessors reach the record through Data() at
 * each call, so Reset can assign over it without breaking them. Moving the player does not call
 * Save here, whereas each passing hour does.
 */
#include "data/GlobalCache.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/save/ESaveSystem.h"
#include "frame/SceneSystem.h"
#include "frame/helpers/LC.h"

namespace {

// Has to match Combat_Day_Time, which ends the day; otherwise NowHour would jump or fall back at
// midnight.
constexpr int HoursPerDay = 24;
constexpr int DawnHour = 6, DuskHour = 18, NightHour = 21;

}  // namespace

GlobalCacheData& GlobalCache::Data() {
    static GlobalCacheData record;
    return record;
}

// The flag goes up before loading and stays up until LoadSaveEnd. InitDay comes last because it
// works on the loaded record.
void GlobalCache::LoadSave() {
    IsLoadSave = true;
    ESaveSystem::Load();
    LC::P("ESaveSystem.Load()");
    Data().InitDay(false);
}

void GlobalCache::Save() {
    ESaveSystem::Save();
}

void GlobalCache::Reset() {
    ESaveSystem::Reset();
    Data() = {};
    DataSceret = {};
    Pvp_IsAuto = IsFly = IsLoadSave = PlayerSystem::IsGO = false;
    Pvp_Level = LevelNPC = 0;
    Pvp_TeamA.clear();
    Pvp_TeamB.clear();
    StateType = GameStateType::None;
}

// Hour 23 becomes 24, which reaches the limit, so the next day starts at 0.
void GlobalCache::DayTimeEnd() {
    if (++Time() >= GlobalSystem::Data().Combat_Day_Time) {
        ++Day();
        Time() = 0;
    }
    Save();
}

// Days count from 1: day 3 at 6 o'clock gives 2 * 24 + 6 = 54.
int GlobalCache::NowHour() {
    return (Day() - 1) * HoursPerDay + Time();
}

// At midnight LevelTimeTypeOld passes -1, which still counts as night.
GameTimeType GlobalCache::GetLevelTimeType(int hour) {
    if (hour < DawnHour || hour >= NightHour) return GameTimeType::Night;
    return hour < DuskHour ? GameTimeType::Day : GameTimeType::Eve;
}

const std::string& GlobalCache::LevelNode() {
    return SceneSystem::Type == SceneType::UI ? LevelNodeUI() : LevelNodeCombat();
}

// A map that is not in the list gives 0, the same as the first one.
int GlobalCache::LevelIndex() {
    const auto& levels = DataSystem::GetLevel()->Levels;
    const auto entry = std::ranges::find(levels, Level(), &DataLevelInfo::MapID);
    return entry == levels.end() ? 0 : static_cast<int>(entry - levels.begin());
}

void GlobalCache::NewLevel() {
    IsFly = false;
    if (!Level().empty() && !LevelNodeUI().empty()) return;
    Data().InitMap();
    Data().InitData();
}

void GlobalCache::InitHome() {
    InitHome(LevelHome(), LevelNodeHome(), false);
    Data().InitData();
    StateType = GameStateType::None;
    LC::Error(fmt::format("游戏状态：{0}", EnumName(StateType)));
}

void GlobalCache::InitHome(std::string map, std::string node, bool isHome) {
    Level() = map;
    LevelNodeUI() = LevelNodeUI2() = node;
    PlayerSystem::SetMapNodeTouched(map, node);
    IsFly = true;
    if (!isHome) return;
    LevelHome() = std::move(map);
    LevelNodeHome() = std::move(node);
}

void GlobalCache::UseItem(const SaveEntityPtr& save, const DataItem& item) {
    save->UseItem(item);
}

void GlobalCache::CureEntity(const SaveEntityPtr& save) {
    save->InitData();
}
