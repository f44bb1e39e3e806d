/*
 * Drives the node screen of the tiny map through moves, gates, tasks, events and harvests, with an
 * eye on what happens when the map's data is incomplete. Tests change the map in place, then
 * either tap or call the screen's methods directly where no button would lead there. A fault in
 * the data should end in a log line or a tip and leave the screen usable, so many tests go on
 * playing after it.
 */
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "world/RoadTest.h"
#include "world/level/UIFormLevel.h"

class NodeScreen : public RoadTest {
protected:
    NodeScreen() { SetOut(); }

    void Choose(DataMapEventType type, std::vector<std::string> values) {
        map->Events = {{.IsPublic = false, .Choose = {{type, "收下", "到手了", std::move(values)}}}};
        // The screen gets a pointer into map->Events, so the list must stay as it is until the
        // choice has been tapped. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(Screen().MapGoEvent(&map->Events.front()));
        game->Tap("\"收下\"");
    }
};

TEST_F(NodeScreen, AGateTurnsThePlayerBackAndForgetsOnlyAFirstVisit) {
    // The order matters, since the mark set in the second round would stay. In the first round the
    // refused trip must leave no mark; in the second the older mark must survive. Both trips cost
    // two hours although the player ends up at 家 again.
    for (const bool wasThereBefore : {false, true}) {
        if (wasThereBefore) PlayerSystem::SetMapNodeTouched(map->ID, "关口");
        const int hour = GlobalCache::Time();
        game->Tap("UIFormLevel.MapNodes[3]");
        game->Until("\"请完成前置任务\"");
        game->TapUntil("UITipDialogue.ButtonClose", "\"果树\"");

        EXPECT_EQ(GlobalCache::LevelNodeUI(), "家");
        EXPECT_EQ(GlobalCache::Time(), hour + 2);
        EXPECT_EQ(PlayerSystem::GetMapNodeTouched(map->ID, "关口"), wasThereBefore);
    }
}

TEST_F(NodeScreen, ATaskAtTheMapsFirstStageWaitsForThatStage) {
    // Arriving alone must not complete the task. Only playing 告示 does, and the gate at 关口 then
    // lets the player through.
    Screen().MapGO();
    EXPECT_FALSE(PlayerSystem::GetUnLockTask(map->ID, "读告示"));

    StartStage("告示");
    game->TapUntil("UITipDialogue.ButtonClose", "\"已无主线任务\"");
    game->Tap("UIFormLevel.MapNodes[3]");
    EXPECT_EQ(GlobalCache::LevelNodeUI(), "关口");
    game->ExpectAbsent("\"栅栏\"");
}

TEST_F(NodeScreen, ATeleportDropsTheSelection) {
    game->Tap("\"果树\"");
    GlobalCache::InitHome(map->ID, "关口", false);
    Screen().RefreshUI();

    game->ExpectAbsent("UIFormLevel.ButtonStart");
    // The start button has gone along with the selection, so the method is called directly to show
    // that it, too, finds nothing selected.
    Screen().OnStartGame();
    game->Until("\"请选择关卡\"");
}

TEST_F(NodeScreen, AStoryWithoutAValueLeavesTheScreenUsable) {
    StartStage("残卷");
    game->Until("\"缺少 Values\"");
    game->Tap("UITipHint.ButtonClose");
    game->Tap("UIFormLevel.MapNodes[3]");
    EXPECT_EQ(GlobalCache::LevelNodeUI(), "关口");
}

TEST_F(NodeScreen, TheArrivalReportsEveryStageWithoutItsFirstValueAndTriesTheNext) {
    map->ItemEvents.push_back({.ID = "草丛", .Type = LevelType::Combat});
    map->ItemEvents.push_back({.ID = "擂主", .Type = LevelType::CombatMan, .Values = {""}});
    map->ItemEvents.push_back({.ID = "空栅栏", .Type = LevelType::IF});
    DataMapItem& home = map->Items.front();
    const LogCapture log;

    // Neither wild stages nor trainers may fire here, and still both are checked: the trainer first, then the rest
    // in the node's order.
    home.Values = {"告示", "残卷", "果树", "草丛", "擂主"};
    EXPECT_FALSE(Screen().MapGoEvent(&home, false, false));
    std::vector<std::string> reported;
    for (const std::string& line : log.lines) {
        if (line.find("地图节点") != std::string::npos) reported.push_back(line);
    }
    // Of the five stages listed, 果树 is the one without an entry: a harvest may be empty and isn't
    // reported.
    const char* expected[] = {"擂主 的 CombatMan", "告示 的 Tip", "残卷 的 Plot", "草丛 的 Combat"};
    ASSERT_EQ(reported.size(), std::size(expected));
    for (size_t i = 0; i < reported.size(); ++i) {
        const std::string wanted = fmt::format("地图节点 {} 配置缺少 Values，至少需要 1 个", expected[i]);
        EXPECT_NE(reported[i].find(wanted), std::string::npos) << reported[i];
    }

    // The gates come before the wild stage listed ahead of them, and the one that fires ends the roll.
    home.Values = {"草丛", "空栅栏", "栅栏"};
    // A fresh capture is needed because 草丛 was already reported in the first roll, and the last
    // check relies on its absence.
    const LogCapture gateLog;
    EXPECT_TRUE(Screen().MapGoEvent(&home, false, false));
    EXPECT_TRUE(gateLog.Contains("地图节点 空栅栏 的 IF 配置缺少 Values"));
    EXPECT_FALSE(gateLog.Contains("草丛"));
    game->Until("\"此路不通\"");
}

TEST_F(NodeScreen, AMalformedRewardIsSkippedAndTheHourStillPasses) {
    const struct {
        DataMapEventType type;
        std::vector<std::string> values;
    } cases[] = {
        {DataMapEventType::Item, {}}, {DataMapEventType::Item, {"治疗瓶", "三"}}, {DataMapEventType::Item, {"不存在"}},
        {DataMapEventType::Gold, {}}, {DataMapEventType::Gold, {"很多"}},         {DataMapEventType::Entity, {}},
    };
    const int money = GlobalCache::Data().DD(), cures = PlayerSystem::GetItemNumber("治疗瓶");
    for (const auto& c : cases) {
        // Made anew for each case, so that the warning has to come from this reward and not from
        // the one before.
        const LogCapture log;
        const int hour = GlobalCache::Time();
        Choose(c.type, c.values);
        game->Tap("UITipHint.ButtonClose");
        EXPECT_TRUE(log.Contains("奖励配置有误"));
        // The hour is spent even though nothing was given. Money and cures are compared once after
        // the loop, as no case may change them.
        EXPECT_EQ(GlobalCache::Time(), hour + 1);
    }
    EXPECT_EQ(GlobalCache::Data().DD(), money);
    EXPECT_EQ(PlayerSystem::GetItemNumber("治疗瓶"), cures);
}

TEST_F(NodeScreen, AGiftMonsterWithoutRoomIsNotAnnouncedAsGiven) {
    map->Entitys = {SaveEntity::New("小猪猪", 5)};
    // The event names its monster by this SID, not by its species.
    map->Entitys.front()->SID = "礼物";
    Choose(DataMapEventType::Entity, {"礼物"});
    game->Until("\"到手了\"");
    game->Tap("UITipHint.ButtonClose");
    // The starter and the gift make two. The loop below then fills all remaining places, so the
    // same event has nowhere to put its monster.
    EXPECT_EQ(GlobalCache::Data().Entitys().size(), 2u);

    while (GlobalCache::Data().AddEntity(SaveEntity::New("小猪猪", 5)) != AddEntityType::None) continue;
    Choose(DataMapEventType::Entity, {"礼物"});
    game->Until("\"没有位置\"");
    game->ExpectAbsent("\"到手了\"");
}

TEST_F(NodeScreen, EvenAnEmptyHarvestHasToGrowBack) {
    StartStage("果树");
    game->Until("\"是空的哦\"");
    game->Tap("UITipHint.ButtonClose");
    // The wait is now part of the stage's label, so the old text would no longer find it.
    StartStage("果树 (3天)");
    game->Until("\"还需要等待 3 天\"");
    game->Tap("UITipHint.ButtonClose");

    // Exactly the three days named on the label pass. The stage is still selected, so the start
    // button is enough to harvest again.
    GlobalCache::Day() += 3;
    game->Tap("UIFormLevel.ButtonStart");
    game->Until("\"是空的哦\"");
}
