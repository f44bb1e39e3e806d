/*
 * Loads one small map and one realm from JSON and checks how lookups, monster draws, loot and
 * prizes behave on them, faulty entries included. Records refer to each other by ID, from node to
 * event to enemy group to monster, and a lookup follows those IDs through the loaded tables. Drawn
 * monsters and loot have to be copies, since the records are shared by every later draw.
 */
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/records/RecordsTest.h"
#include "data/save/SaveItem.h"

namespace {

// Holds records with planned faults: node 村 names an unknown neighbour 错, group 暮 can't produce a
// monster, and no group serves the night. The loot odds are 100 or 0, so its draws don't depend on
// chance.
class MapRecordsTest : public RecordsTest {
protected:
    MapRecordsTest() {
        Add("Entity", R"({"ID": "兔", "DP": {"HP": 50}})");
        Add("Map", R"({"ID": "原",
          "Items": [{"ID": "村", "Name": "小村", "Nodes": ["田", "", "错", "田"]}, {"ID": "田", "Name": "稻田", "Values": ["草", "医"]}],
          "ItemEvents": [{"ID": "草", "Name": "草丛", "Type": "Combat", "Values": ["昼", "暮"]}, {"ID": "医", "Type": "CureCenter"}],
          "Enemys": [{"ID": "昼", "IsCustom": true, "EntityStr": "王", "EntityPropStr": "1"},
                     {"ID": "暮", "EntityStr": "兔", "EntityPropStr": "0 1"}],
          "Entitys": [{"SID": "王", "ID": "兔", "IsCustom": true, "Skills": ["咬"]}],
          "Goods": [{"Items": [{"ID": "药", "Number": 1, "Odds": 100}, {"ID": "蛋", "IsEntity": true, "Odds": 100}, {"ID": "无", "Odds": 0},
                               {"ID": "药", "Number": 2, "Odds": 100}, {"ID": "蛋", "IsEntity": true, "Odds": 100}]}]})");
        Add("Sceret", R"({"ID": "境", "Goods": [{"ID": "箱", "Tag": "0"}, {"ID": "箱", "Tag": "1"}]})");
        Load();
        map = DataSystem::GetMap("原");
    }
    // The hour and node that tests set live in static state and would otherwise carry over to the
    // next test.
    ~MapRecordsTest() override { GlobalCache::Reset(); }

    const DataMap* map = nullptr;
};

TEST_F(MapRecordsTest, AWrongIdentifierShowsATipAndTheFirstEntryStandsIn) {
    const DataMapItem *village = &map->Items[0], *field = &map->Items[1];
    // A blank neighbour means no way in that direction and gives null without a tip. The unknown 错
    // gives a tip and the first entry, 村 itself.
    EXPECT_EQ(map->GetNodes("村"), (DataMap::Neighbours{field, nullptr, village, field}));
    EXPECT_EQ(map->GetNodeEvent("错")->ID, "草");
    // The map has no stores at all, so there is no first entry to fall back on and the result is
    // null.
    EXPECT_EQ(map->GetStore("店"), nullptr);

    const DataSceret& realm = *DataSystem::GetSceret("境");
    EXPECT_EQ(realm.GetGoods("箱", "1"), &realm.Goods[1]);
    EXPECT_EQ(realm.GetGoods("箱", "2"), &realm.Goods[0]);
    EXPECT_EQ(tips, (Texts{"获取的Items节点不存在，ID=错,请联系开发者反馈解决问题",
                           "获取的Stores节点不存在，ID=店,请联系开发者反馈解决问题",
                           "获取的Goods节点不存在，ID=箱 Tag=2,请联系开发者反馈解决问题"}));
    // Unlike GetStore, this lookup throws when there is no entry to give.
    EXPECT_THROW(realm.GetEnemy("群"), std::out_of_range);
}

TEST_F(MapRecordsTest, TaskHintsAndHomeAreFoundThroughTheStages) {
    const DataMapTask fight{"任", DataMapTaskType::Combat, "", "草"};
    // The task names only the event 草. The node is found by searching for the one whose Values
    // list that event, which is 田, shown under its name 稻田.
    EXPECT_EQ(map->GetTaskTip(&fight, false), "\n(击败 '稻田' 的 '草丛')");
    EXPECT_EQ(map->GetNodeCure()->ID, "田");
}

TEST_F(MapRecordsTest, TheHourPicksTheGroupAndAFaultyOneGivesNoMonster) {
    GlobalCache::LevelNodeUI() = "草";
    std::map<GameTimeType, SaveEntityPtr> met;
    const LogCapture log;
    for (int hour = 0; hour < 24; ++hour) {
        GlobalCache::Time() = hour;
        // Later hours overwrite earlier ones, so one draw for each part of the day is left.
        met[GlobalCache::LevelTimeType()] = map->EntityDataRandom();
    }
    EXPECT_EQ(met[GameTimeType::Eve], nullptr);
    EXPECT_TRUE(log.Contains("刷怪id=暮"));
    // The night has no group of its own.
    ASSERT_TRUE(met[GameTimeType::Night]);
    // The skill 咬 belongs to the custom monster 王, which only group 昼 names, so the night fell
    // back on the day's group.
    EXPECT_EQ(met[GameTimeType::Night]->Skills, Texts{"咬"});
    EXPECT_NE(met[GameTimeType::Night], map->Entitys[0]);
}

TEST_F(MapRecordsTest, LootMergesItemsButNotEggsAndLeavesItsTableAlone) {
    const DataGoods& table = map->Goods[0];
    const SaveItemList loot = table.Get();
    // The two 药 rows merge into one entry of 1 + 2 = 3, the two eggs stay apart, and the row with
    // odds of 0 drops out.
    ASSERT_EQ(loot.size(), 3u);
    EXPECT_EQ(loot[0]->Number, 3);
    EXPECT_EQ(DataSystem::GetGoods({table.Items[0]}, 4, true).at(0)->Number, 4);
    EXPECT_EQ(DataSystem::GetGoods({table.Items[0]}, 4, false).size(), 4u);
    // Merging adds up numbers in copies. Adding into the row itself would make every later draw
    // larger.
    EXPECT_EQ(table.Items[0]->Number, 1);
}

TEST_F(MapRecordsTest, ATrainersPrizeGrowsWithTheAverageLevelAndTheDifficulty) {
    const struct {
        // A blank level list has no average to take, yet it still pays 200.
        const char* levels;
        int difficulty, money;
    } cases[] = {{"16", 0, 600}, {"10 15", 1, 750}, {"1", 3, 660}, {"", 0, 200}};
    for (const auto& c : cases) EXPECT_EQ(DataMapNPC{.LevelStr = c.levels}.GetMoney(c.difficulty), c.money) << c.levels;
}

}  // namespace
