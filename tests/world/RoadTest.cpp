/*
 * Starts and restarts the game for tests on a temporary data folder, and swaps the first map's
 * contents for a tiny one. The map is changed in place through the pointer the game itself uses,
 * so a test's later edits reach the running game too. The destructor quits the game before putting
 * the contents back.
 */
#include "world/RoadTest.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "engine/scene/World.h"
#include "world/level/UIFormLevel.h"
#include "world/menu/UIStartOpeningControl.h"

namespace {

// Links are listed as left, up, down, right. The gate 栅栏 names the task 读告示, which in turn names
// the event 告示.
void MakeTiny(DataMap& map) {
    map.Items = {
        {.ID = "家", .Name = "家", .Nodes = {"", "", "", "关口"}, .Values = {"告示", "残卷", "果树"}},
        {.ID = "关口", .Name = "关口", .Nodes = {"家", "", "", ""}, .Values = {"栅栏"}},
    };
    map.ItemEvents = {
        {.ID = "告示", .Name = "告示", .Type = LevelType::Tip, .Info = "今日放行。"},
        {.ID = "残卷", .Name = "残卷", .Type = LevelType::Plot},
        {.ID = "果树", .Name = "果树", .Type = LevelType::Tree, .Values = {"果子", "2"}},
        {.ID = "栅栏", .Name = "栅栏", .Type = LevelType::IF, .Values = {"读告示"}, .Info = "此路不通。"},
    };
    map.Tasks = {{.ID = "读告示", .Type = DataMapTaskType::Event, .Info = "看看告示", .Value = "告示"}};
    map.Goods = {{.ID = "果子"}};
    map.Events.clear();
}

}  // namespace

RoadTest::RoadTest() {
    Relaunch();
    map = const_cast<DataMap*>(DataSystem::GetLevel()->Map());
    original = *map;
    MakeTiny(*map);
}

RoadTest::~RoadTest() {
    game.reset();
    *map = original;
    GlobalCache::Reset();
}

void RoadTest::Relaunch() {
    game.reset();
    // Cached state and the opening's flag are static and would carry over into the new game, so
    // both are reset between the two drivers.
    GlobalCache::Reset();
    UIStartOpeningControl::IsShow = false;
    game.emplace(playtest::Driver::Options{.dataFolder = folder.path / "data"});
}

void RoadTest::SetOut() {
    game->Until("\"开始冒险\"");
    game->Tap("\"开始冒险\"");
    game->Tap("UIFormEntitySelect.ButtonStart");
    game->Tap("UITipHint.ButtonClose");
    game->Tap("UITipAward.ButtonClose");
}

void RoadTest::StartStage(const std::string& name) {
    game->Tap('"' + name + '"');
    game->Tap("UIFormLevel.ButtonStart");
}

// Valid only while the node screen is open, since the result is dereferenced unchecked.
UIFormLevel& RoadTest::Screen() {
    return *engine::World::Find<UIFormLevel>();
}
