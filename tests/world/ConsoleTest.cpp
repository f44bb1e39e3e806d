/*
 * Feeds lines to CommandConsole::Run and compares the player's record, as JSON or field by field,
 * with what each line should have done. The fixture connects itself as the DataScreens that the
 * console reports to, so messages land in told and goods in awarded. Award codes, refused lines,
 * clamped numbers and randomly mutated lines are covered. SettingsTest, at the end, needs only the
 * plain fixture and checks that quitting saves.
 */
#include "data/DataScreens.h"
#include "data/Mutation.h"
#include "data/save/SaveRepair.h"
#include "engine/platform/Platform.h"
#include "world/EconomyTest.h"
#include "world/settings/CDKData.h"
#include "world/settings/CommandConsole.h"

// Collects the console's messages, and grants its awards without showing them.
class ConsoleTest : public EconomyTest, private DataScreens {
protected:
    ConsoleTest() { DataScreens::Connect(this); }
    // Disconnecting here keeps the game from calling a fixture that no longer exists.
    ~ConsoleTest() override { DataScreens::Connect(nullptr); }

    std::string told;
    SaveItemList awarded;

private:
    void GetTip(const std::string& info) override { told = info; }
    void GetTipAward(const SaveItemList& goods, engine::Action call) override {
        // Goods are added to the list, not put in its place, so a test that expects one award also
        // notices a second. The action is passed on to the base, since noting the goods alone
        // would drop it.
        awarded.insert(awarded.end(), goods.begin(), goods.end());
        DataScreens::GetTipAward(goods, std::move(call));
    }
};

TEST_F(ConsoleTest, EveryCodeGrantsSomething) {
    const std::vector<CDKData> codes = CDKData::ReadTable();
    EXPECT_EQ(codes.size(), 27u);
    for (const CDKData& row : codes) {
        const std::string before = ESaveSystem::RecordJson();
        CommandConsole::Run(row.Code);
        EXPECT_NE(ESaveSystem::RecordJson(), before) << row.Key;
    }
    EXPECT_EQ(Record().DD(), 3000 + 56200);
}

TEST_F(ConsoleTest, ABadLineChangesNothing) {
    const struct {
        std::string line, message;
    } cases[] = {
        {"", "未知命令"},
        {"addentity 无名", "没有这个妖怪：无名"},
        {"addentity 苏苏 5 0 撞击,无名", "没有这个技能：无名"},
        {"addentity 苏苏 x", ""},
        {"addentityr x", "等级参数错误"},
        {"go 无名 家", "没有这个地图：无名"},
        {"go 青芽原 告示", "没有这个地点：告示"},
        {"go 青芽原", ""},
        {"additem 无名", "没有这个道具：无名"},
        {"additem 木葫芦 -1", ""},
        {"additem2 无名", "没有这个妖怪：无名"},
        {"addgold  5", ""},
    };
    // Taken once, before the loop: no line may change the record, so one snapshot serves for all
    // of them.
    const std::string before = ESaveSystem::RecordJson();
    for (const auto& c : cases) {
        // Without this, the message of the line before could pass for one that this line failed to
        // give.
        told.clear();
        CommandConsole::Run(c.line);
        EXPECT_EQ(told, c.message) << c.line;
        EXPECT_EQ(ESaveSystem::RecordJson(), before) << c.line;
    }
}

TEST_F(ConsoleTest, LevelsAreClampedAndGoMovesTheHome) {
    for (const char* line :
         {"addentityr 0", "AddEntityR 200", "addentity 苏苏 -3 -2", "addentity 苏苏 200 9", "go 青芽原 关口", "book"}) {
        CommandConsole::Run(line);
    }
    // Index 0 is the starter, and the four added monsters follow in the order of the lines: levels
    // 0 and -3 are raised to 1, and both 200s are cut to 80. The second line also shows that a
    // command's capitals don't matter. The 9 in the fifth line is more than a stat can take, so
    // each stat ends at IndviMax.
    const SaveEntityList& party = Record().Entitys();
    EXPECT_EQ(party.at(1)->Level, 1);
    EXPECT_EQ(party.at(2)->Level, 80);
    EXPECT_EQ(party.at(3)->Level, 1);
    EXPECT_EQ(party.at(4)->Level, 80);
    for (const DataEntityType stat : EntityStats) EXPECT_EQ(party.at(4)->GetIndDataInt(stat), SaveEntity::IndviMax());
    EXPECT_EQ(GlobalCache::LevelNodeHome(), "关口");
    EXPECT_TRUE(PlayerSystem::GetEntityBook(998));
}

TEST_F(ConsoleTest, AnEmptyStackIsAwardedAndLeavesTheBagAsItWas) {
    CommandConsole::Run("additem 治疗瓶 0");
    ASSERT_EQ(awarded.size(), 1u);
    EXPECT_EQ(awarded.front()->ID, "治疗瓶");
    EXPECT_EQ(awarded.front()->Number, 0);
    EXPECT_TRUE(Record().Items.empty());
}

TEST_F(ConsoleTest, ANewMonsterKeepsFourSkillsAndTakenMoneyStopsAtNone) {
    // Five skills are named; the first four are kept in their order and 打盹 is dropped.
    CommandConsole::Run("addentity 苏苏 5 0 撞击,丢果子,手下留情,乱抓,打盹");
    EXPECT_EQ(Record().Entitys().at(1)->Skills, (std::vector<std::string>{"撞击", "丢果子", "手下留情", "乱抓"}));

    const int money = Record().DD();
    // The line asks for 500 more than there is. With 800 in hand it would ask for -1300, and both
    // the award and the record must show only 800 taken.
    CommandConsole::Run(fmt::format("addgold -{}", money + 500));
    ASSERT_EQ(awarded.size(), 1u);
    EXPECT_EQ(awarded.front()->Number, -money);
    EXPECT_EQ(Record().DD(), 0);

    // A balance already below zero is left alone: it neither sinks to -45 nor is lifted to 0.
    Record().SetDD(-40);
    CommandConsole::Run("addgold -5");
    EXPECT_EQ(Record().DD(), -40);
}

TEST_F(ConsoleTest, MutatedLinesLeaveARecordThatLoadsUnchanged) {
    const std::vector<std::string> lines{"addentity 苏苏 12 3 撞击,打盹",
                                         "addentityr 40",
                                         "go 青芽原 关口",
                                         "book",
                                         "additem 木葫芦 20",
                                         "addgold 500",
                                         "additem2 玫玫 2 3",
                                         "additem3 玫玫 1 1"};
    const std::vector<std::string> tokens{" ",   ",",          "-1",          "0",   "7",
                                          "999", "2147483647", "-2147483648", "1e9", "妖怪蛋"};
    constexpr int LinesToARecord = 100;

    for (int count = 1; count <= MutationCount(2000); ++count) {
        const std::string line = Mutated(Mathc::Random(lines), tokens);
        ASSERT_NO_THROW(CommandConsole::Run(line)) << line;
        ASSERT_GE(Record().DD(), 0) << line;
        if (count % LinesToARecord != 0) continue;

        // Every hundredth line, the record goes through the repair that a loaded save gets. If the
        // text is the same afterwards, the lines before it left nothing to mend. The new game then
        // keeps one batch from piling onto the next.
        const std::string written = ESaveSystem::RecordJson();
        RepairLoadedRecord(Record());
        ASSERT_EQ(ESaveSystem::RecordJson(), written);
        Record().NewGame(false);
    }
}

using SettingsTest = EconomyTest;

TEST_F(SettingsTest, QuitSavesWhatTheOpenFormHasChanged) {
    game->Tap("UIFormLevel.ButtonClose");
    TapText("设置");
    game->Tap("UIFormSet.SliderAudio");
    game->Tap("UIFormSet.SliderAudio2");
    game->Drag("UIFormSet.SliderFPS", {200, 0});
    EXPECT_EQ(engine::Platform::TargetFrameRate(), 90);
    // The form is still open here, so the changes can't have been saved by closing it. Relaunch
    // then reads back only what quitting wrote.
    TapText("退出游戏");
    EXPECT_TRUE(engine::Platform::IsQuitRequested());

    Relaunch();
    EXPECT_FALSE(Record().Audio);
    EXPECT_FALSE(Record().Audio2);
    EXPECT_EQ(Record().Set_FPS, 3);
}
