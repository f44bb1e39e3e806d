/*
 * Plays through the player's record in memory: a new game, the clock, daily values, node and
 * trainer marks, eggs and a realm run. The tests change state through the static GlobalCache and
 * PlayerSystem or through Record(), then read it back through the same calls. Because that state
 * is static, the order of steps matters: a test sets the day, node or scene first, and daily
 * values are judged again only when LoadSave runs after the calendar has moved.
 */
#include "data/GameDataTest.h"
#include "engine/core/Time.h"
#include "frame/SceneSystem.h"

namespace {

using Progress = GameDataTest;

TEST_F(Progress, ANewGameStartsAtDawnOnTheFirstNodeAndTheStarterBringsSupplies) {
    EXPECT_EQ(std::tuple(Record().Day, Record().Time, Record()._DD), std::tuple(1, 6, "-1"));
    EXPECT_EQ(Record().MapTouchedNodes, Texts{"草原:村口"});
    EXPECT_EQ(Record().LevelNodeHome, "村庄");
    EXPECT_EQ(std::pair(Record().EntityBox.back()->Page, Record().EntityBox.back()->Index), std::pair(9, 31));

    Record().InitEntity(2);
    const SaveEntityPtr starter = Record().Entitys().at(0);
    EXPECT_EQ(std::tuple(starter->ID, starter->Level, starter->GetIndScore()), std::tuple("熊小子", 5, 6));
    EXPECT_EQ(Record().DD(), 3000);
    EXPECT_EQ(Record().ItemEquips[1]->Number(), 5);

    starter->Recycle();
    GlobalCache::InitHome();
    EXPECT_EQ(GlobalCache::LevelNode(), "村庄");
    EXPECT_FALSE(starter->IsDie());
}

TEST_F(Progress, WipingKeepsOnlyTheSettings) {
    Record().Set_FPS = 1;
    // Taken after Set_FPS is changed, so the last comparison proves two things at once: the
    // setting outlives the wipe, and everything else in the JSON is back to its first state.
    const std::string fresh = ESaveSystem::RecordJson();
    Record().InitEntity(0);
    Record().Key = "兑换码";
    PlayerSystem::SetActiveKeyNoClear("PlayBD", 3);
    Record().GetPhoneVip(UIPhoneType::Egg);
    Record().NewGame(true);
    EXPECT_TRUE(Record().IsInit);
    Record().NewGame(false);
    EXPECT_EQ(ESaveSystem::RecordJson(), fresh);
}

TEST_F(Progress, TheArenaTeamFightsOnlyInTheBattleScene) {
    Record().InitEntity(0);
    GlobalCache::Pvp_TeamA = {Plain("熊小子", 50)};
    GlobalCache::LevelType() = LevelType::Pvp;
    // The level type alone doesn't bring in the arena team. Until the scene is Combat as well,
    // Entitys() still gives the player's own monsters.
    EXPECT_EQ(Record().Entitys(), Record().EntitysSelf());
    SceneSystem::Type = SceneType::Combat;
    EXPECT_EQ(Record().Entitys(), GlobalCache::Pvp_TeamA);
}

TEST_F(Progress, TheClockRunsThroughDayDuskAndNight) {
    std::string parts;
    for (int hour = 0; hour < 24; ++hour) {
        parts += EnumName(GlobalCache::LevelTimeType()).front();
        GlobalCache::DayTimeEnd();
    }
    // The clock starts at 6 and each call adds an hour, so the twelve D's are hours 6 to 17, the
    // E's 18 to 20 and the N's 21 to 5.
    EXPECT_EQ(parts, "DDDDDDDDDDDDEEENNNNNNNNN");
    // NowHour counts from the start of day 1: one full day of 24 plus 6 makes 30.
    EXPECT_EQ(std::tuple(Record().Day, Record().Time, GlobalCache::NowHour()), std::tuple(2, 6, 30));
}

TEST_F(Progress, DailyValuesAndGoodsLastUntilTheCalendarDayChanges) {
    Record().InitEntity(0);
    PlayerSystem::SetActiveKey("签到", 1);
    PlayerSystem::SetActiveKeyNoClear("PlayBD", 7);
    PlayerSystem::SetActiveShow();
    GlobalCache::LoadSave();
    EXPECT_EQ(PlayerSystem::GetActiveKey("签到"), 1);
    EXPECT_FALSE(PlayerSystem::GetActiveShow());
    const SaveItemList goods = PlayerSystem::ActiveStoreGood();
    EXPECT_EQ(PlayerSystem::ActiveStoreGood(), goods);

    // One day in seconds. The new date has no effect until LoadSave compares it, and values set
    // with the NoClear call survive that reset.
    engine::Time::SetCalendar(Today + 24 * 3600);
    GlobalCache::LoadSave();
    EXPECT_EQ(PlayerSystem::GetActiveKey("签到"), 0);
    EXPECT_EQ(PlayerSystem::GetActiveKeyNoClear("PlayBD"), 7);
    EXPECT_TRUE(PlayerSystem::GetActiveShow() && Record().ActiveStoreGoods.empty());
}

TEST_F(Progress, TreesRegrowAndTrainersRememberTheHardestWin) {
    GlobalCache::Day() = 5;
    PlayerSystem::SetUnLockTree("草原", "村口", "果树");
    // Picked on day 5 with a regrowth of 3, the tree has 5 + 3 + 1 - 5 = 4 left, then one less
    // each day. On day 9 the result would be 0, but a regrown tree reads as -1.
    for (const int left : {4, 3, 2, 1, -1}) {
        EXPECT_EQ(PlayerSystem::GetUnLockTree("草原", "村口", "果树", 3), left);
        ++GlobalCache::Day();
    }
    EXPECT_FALSE(PlayerSystem::GetIsUnLockNPC("草原", "村口"));
    // A win lifts the stored value by one step at most. The first win stores 0 although 2 was
    // fought, 1 lifts it to 1, 0 leaves it there, and 3 lifts it only to 2.
    for (const auto& [fought, best] : {std::pair{2, 0}, {1, 1}, {0, 1}, {3, 2}}) {
        GlobalCache::LevelNPC = fought;
        PlayerSystem::SetUnLockNPC("草原", "村口");
        EXPECT_EQ(PlayerSystem::GetUnLockNPC("草原", "村口"), best);
    }
    PlayerSystem::RemoveMapNodeTouched("草原", "村口");
    // A removed node still reads as touched until LevelNodeUI points to another node.
    EXPECT_TRUE(PlayerSystem::GetMapNodeTouched("草原", "村口"));
    GlobalCache::LevelNodeUI() = "村庄";
    EXPECT_FALSE(PlayerSystem::GetMapNodeTouched("草原", "村口"));
}

TEST_F(Progress, AnEggCanBeTouchedOnceADayAndMembershipsExpire) {
    const SaveEggPtr egg = SaveEgg::New(0, Plain("毛毛虫", 1), 30, "", "", SaveItemEntityType::Default, "");
    Record().AddEgg(egg);
    EXPECT_EQ(Record().GetEggs(SaveEggHouse::DefaultID).size(), 1u);
    EXPECT_EQ(Record().GetEggHouse(""), Record().GetEggHouse(SaveEggHouse::DefaultID));
    EXPECT_TRUE(egg->Touch(2));
    EXPECT_FALSE(egg->Touch(2));
    // A membership ends at its hour, not after it: the game starts at hour 6, so a day later it is
    // hour 30 and the membership is already over.
    Record().GetPhoneVip(UIPhoneType::Egg)->ExpireHour = 30;
    EXPECT_TRUE(Record().IsPhoneVip(UIPhoneType::Egg));

    ++GlobalCache::Day();
    EXPECT_FALSE(Record().IsPhoneVip(UIPhoneType::Egg));
    // 30 hours less the 24 that passed and the 2 from yesterday's touch.
    EXPECT_EQ(egg->LeftHour(), 4);
    // The touch takes off more than the 4 hours left, and progress must still stop at 1.
    EXPECT_TRUE(egg->Touch(10) && egg->IsReady());
    EXPECT_EQ(egg->Prog(), 1);
}

TEST_F(Progress, ARealmRunGathersLootWithoutGrantingItAndLosesHalfOnDefeat) {
    GlobalCacheSceretData& run = GlobalCache::DataSceret;
    run.NewGame("秘境", 1);
    ASSERT_EQ(run.Options.size(), 2u);
    EXPECT_NE(run.Options[0], run.Options[1]);
    EXPECT_EQ(run.ProgValue(), 0.5f);
    run.NextGame(true);
    ASSERT_EQ(run.Options.size(), 1u);
    EXPECT_EQ(run.Option().ID, "首领");
    EXPECT_TRUE(run.IsGameOver());

    run.AddGood({SaveItem::New("治疗瓶", 2)}, nullptr);
    // Defeat halves the count and rounds down, so 7 becomes 3. Asking for either result leaves the
    // run's own goods as they were.
    EXPECT_EQ(run.GetGood(true).at(0)->Number, 7);
    EXPECT_EQ(run.GetGood(false).at(0)->Number, 3);
    EXPECT_TRUE(Record().Items.empty());

    Record().AddEntity(Plain("毛毛虫", 40));
    for (const auto& [difficulty, level] : {std::pair{0, 38}, {1, 43}, {2, 50}}) {
        run.Type = difficulty;
        EXPECT_EQ(run.GetLevel(3), level);
    }
}

}  // namespace
