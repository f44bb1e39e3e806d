/*
 * Plays the prompts as a player would: the tests open tips through UISystem, tap their texts or
 * buttons and count the callbacks. A closed tip returns to a pool and is handed out again, so
 * several tests show one twice and check that callbacks, timers and keys of the first showing are
 * gone. A confirmation also stops the game clock and settles it again on closing.
 */
#include "data/DataSystem.h"
#include "support/GameFixture.h"
#include "ui/UISystem.h"
#include "ui/tips/UITipAward.h"
#include "ui/tips/UITipDialogueCombat.h"
#include "ui/tips/UITipForm.h"
#include "ui/tips/UITipHint.h"
#include "ui/tips/UITipNPC.h"
#include "ui/tips/UITipPlot.h"
#include "ui/tips/UITipSelect.h"
#include "ui/tips/UITipTalent.h"

using Prompts = GameFixture;

TEST_F(Prompts, TheNewestIsOnTopAndEachRunsOnlyItsOwnCallbackOnce) {
    int lower = 0, upper = 0;
    UISystem::GetTip("下面", Counting(lower));
    const auto top = UISystem::GetTip("上面", Counting(upper));
    TapText("确定");
    EXPECT_EQ(std::pair(lower, upper), std::pair(0, 1));

    // The closed tip comes back out of the pool, this time without a callback. Confirming it must
    // not run the old one, so the counts stay at (0, 1) until the lower tip is confirmed.
    EXPECT_EQ(UISystem::GetTip("再来"), top);
    TapText("确定");
    ExpectText("下面");
    TapText("确定");
    EXPECT_EQ(std::pair(lower, upper), std::pair(1, 1));
}

TEST_F(Prompts, ATimedCloseNeverReachesALaterShowingOfThePooledTip) {
    GameSystem::StartGame();
    const auto first = UISystem::GetTip("先");
    first->Push(1);
    first->OnClose();
    // Closing twice must not put the tip into the pool twice, or both calls below would receive
    // it.
    first->OnClose();
    UISystem::GetTip("后");
    EXPECT_NE(UISystem::GetTip("另一个"), first);
    game.Wait(2);
    ExpectText("后");
}

TEST_F(Prompts, ANoticeClosesByItselfWhileTheClockIsStopped) {
    GameSystem::StopGame();
    int closed = 0;
    UISystem::GetTipMin("稍等", Counting(closed));
    // The notice lasts about two seconds: still open after 1.9, closed once by 2.1.
    game.Wait(1.9f);
    EXPECT_EQ(closed, 0);
    game.Wait(0.2f);
    EXPECT_EQ(closed, 1);
    ExpectNoText("稍等");
}

TEST_F(Prompts, AConfirmationLeavesTheClockAsItFoundItAndActsOnlyOnAgreement) {
    for (const bool wasRunning : {true, false}) {
        // The three ways out are agreeing, the close entry and the close button. With both states
        // of the clock that makes six rounds.
        for (const std::string& button : {Quoted("确定"), Quoted("关闭"), std::string("UITipSelect.ButtonClose")}) {
            SCOPED_TRACE(button);
            GameSystem::IscGameStart = wasRunning;
            int agreed = 0;
            UISystem::GetTipSelect("真的么", Counting(agreed));
            EXPECT_FALSE(GameSystem::IscGameStart);
            game.Tap(button);
            EXPECT_EQ(GameSystem::IscGameStart, wasRunning);
            EXPECT_EQ(agreed, button == Quoted("确定"));
            EXPECT_EQ(UISystem::EventSelectCount(), 0);
        }
    }
}

TEST_F(Prompts, TheEndOfALevelUpDoesNotStartTheFightBehindAConfirmation) {
    GameSystem::StopGame();
    UISystem::GetTipSelect("真的么", Action());
    // This start arrives while the confirmation holds the clock, and takes effect when the tip
    // closes. Without it the clock, stopped before the tip opened, would stay stopped.
    GameSystem::StartGame();
    game.Step();
    EXPECT_FALSE(GameSystem::IscGameStart);
    TapText("关闭");
    EXPECT_TRUE(GameSystem::IscGameStart);
}

TEST_F(Prompts, AnOptionMayOpenTheNextChoice) {
    int chosen = 0;
    const auto askAgain = Action::Unowned([&] {
        UISystem::GetTipSelect("再选", {{"丙", Counting(chosen)}}, false, false);
    });
    UISystem::GetTipSelect("先选", {{"甲", askAgain}, {"乙", {}}}, false, false);
    // The first option opens another choice while this one is still being answered. The new entry
    // must survive the removal of the two old ones, hence a count of 1 and not 0 or 3.
    UISystem::RunEventSelect(0);
    game.Step();
    ExpectNoText("乙");
    EXPECT_EQ(UISystem::EventSelectCount(), 1);
    TapText("丙");
    EXPECT_EQ(chosen, 1);
}

// Leaving is the options' business: a caller that gives none and no close entry has asked for a dialogue to stay.
TEST_F(Prompts, AChoiceOffersACloseEntryOnlyWhenAskedFor) {
    for (const bool isClose : {false, true}) {
        SCOPED_TRACE(isClose);
        // The vector's type is spelled out to pick the overload that takes options, since
        // GetTipSelect also accepts an Action.
        const auto tip = UISystem::GetTipSelect("没得选", std::vector<UISelectData>{}, isClose, false);
        game.Step();
        EXPECT_EQ(Shows("关闭"), isClose);
        EXPECT_EQ(game.IsVisible("UITipSelect.ButtonClose"), isClose);
        EXPECT_EQ(UISystem::IsEvent(), isClose);
        tip->OnClose();
    }
}

TEST_F(Prompts, AKeyNeverAnswersForAButtonThatAnEarlierShowingBound) {
    int kept = 0, dropped = 0;
    const auto first = UISystem::GetUITip<UITipForm>();
    first->Init("留下它吗", "提示", "留下", "丢掉");
    first->OnClick1(Counting(kept));
    first->OnClick2(Counting(dropped));
    TapText("留下");
    EXPECT_EQ(kept, 1);

    const auto again = UISystem::GetUITip<UITipForm>();
    // Stops here if another tip is handed out, as that one would have no earlier binding to check.
    ASSERT_EQ(again, first);
    again->Init("知道了吗", "提示", "知道了", "");
    again->OnClick1({});
    // The second button has neither a text nor an action in this showing, so Escape must not run
    // the old action or close the form.
    game.PressKeys({engine::Key::Escape});
    EXPECT_EQ(dropped, 0);
    ExpectText("知道了吗");
}

TEST_F(Prompts, EscapingSpendsASprayAndTheBattleNeverStarts) {
    AddItem("躲避喷雾", 1);
    int battles = 0, escapes = 0;
    UISystem::GetTipDialogueCombat("遇敌", nullptr, "草丛", Counting(battles))->InitExitCall(Counting(escapes));
    ExpectText("x1");
    game.Tap("UITipDialogueCombat.ButtonExit");
    TapText("确定");

    // The single spray is spent, so this prompt offers no escape.
    UISystem::GetTipDialogueCombat("又遇敌", nullptr, "草丛");
    game.ExpectAbsent("UITipDialogueCombat.ButtonExit");
    game.Tap("UITipDialogueCombat.ButtonClose");
    EXPECT_EQ(std::pair(battles, escapes), std::pair(0, 1));
}

TEST_F(Prompts, EveryStoryEndsOnceHoweverItIsWritten) {
    using enum DataPlotOptionType;
    const struct {
        std::vector<DataPlotItem> pages;
        std::vector<std::string> taps;
    } cases[] = {
        {{{.Options = {{"一", Skip}}}, {.Options = {{"二", Skip}}}}, {"一", "二"}},
        {{{.ID = "头", .Options = {{"一", Skip}}}, {.Options = {{"回", Go, "头"}, {"完", End}}}},
         {"一", "回", "一", "完"}},
        {{{.Options = {{"迷路", Go, "没有这页"}}}}, {"迷路"}},
        {{{.Text = "没有选项"}}, {"结束"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        DataPlot story;
        story.Items = c.pages;
        int ended = 0;
        const auto tip = UISystem::GetUITip<UITipPlot>();
        // The callback goes in before Init because a story without pages ends inside Init, with
        // nothing to tap.
        tip->InitCall(Counting(ended));
        tip->Init(story);
        // The story must still be running before each tap and be over after the last. A jump to a
        // missing page ends it, and a page without options is given an entry that does.
        for (const std::string& option : c.taps) {
            EXPECT_EQ(ended, 0);
            TapText(option);
        }
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(tip->GetNode().IsActive());
    }
}

TEST_F(Prompts, AnAwardIsPaidInFullOnOpeningAndAShowingPaysNothing) {
    const SaveItemList goods{SaveItem::New("治疗瓶", 3), SaveItem::New(25000)};
    // ShowTipAward just displays the goods, so the balance is still 0. OrderItem pays them and
    // shows them as well.
    UISystem::ShowTipAward(goods)->OnClose();
    EXPECT_EQ(Record().DD(), 0);

    PlayerSystem::OrderItem(goods);
    EXPECT_EQ(Record().DD(), 25000);
    EXPECT_EQ(PlayerSystem::GetItemNumber("治疗瓶"), 3);
    ExpectText("x25000");
}

TEST_F(Prompts, OddsAreSharesOfThePoolAndNeverReadAsImpossible) {
    const struct {
        int first, second;
        const char *firstShown, *secondShown;
    } cases[] = {{1, 3, "25%", "75%"}, {1, 999, "0.1%", "99.9%"}, {1, 3999, "0.1%", "100%"}, {0, 0, "0.1%", "0.1%"}};
    // A share is the item's odds over the sum, raised to at least 0.1%. 1 of 4 is 25%; 1 of 4000
    // is 0.025% and shows as 0.1%; 3999 of 4000 is 99.975% and rounds to 100%. A sum of zero also
    // shows 0.1%.
    for (const auto& c : cases) {
        const auto tip = UISystem::GetTipAwardOdds(
            {SaveItem::New("治疗瓶", 1)->SetOdds(c.first), SaveItem::New("木葫芦", 1)->SetOdds(c.second)});
        ExpectText(c.firstShown);
        ExpectText(c.secondShown);
        tip->OnClose();
    }
}

TEST_F(Prompts, TheCommonHerbServesOnlyAMonsterWithoutATalent) {
    const struct {
        bool hasTalent;
        int common, rare;
        const char* says;
        int commonLeft, rareLeft;
    } cases[] = {
        {false, 1, 1, "是否使用 特性异草", 0, 1},      {false, 0, 1, "是否使用 特性仙草", 0, 0},
        {true, 1, 1, "是否使用 特性仙草", 1, 0},       {true, 1, 0, "目前宠物已有特性", 1, 0},
        {false, 0, 0, "暂无可随机特性的道具哦", 0, 0},
    };
    const SaveEntityPtr monster = AddMonster("毛毛虫");
    // Without a talent the common herb is used first and the rare one steps in when it is missing.
    // With a talent the common herb is no use and stays in the bag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Record().Items.clear();
        if (c.common) AddItem("特性异草", c.common);
        if (c.rare) AddItem("特性仙草", c.rare);
        monster->SetTalent2(c.hasTalent ? "400" : "0");

        UISystem::GetUITip<UITipTalent>()->Init(monster);
        ExpectText(c.says);
        const bool canUse = game.IsVisible("UITipTalent.ButtonStart");
        game.Tap(canUse ? "UITipTalent.ButtonStart" : "UITipTalent.ButtonClose");
        if (canUse) TapText("确定");
        EXPECT_EQ(PlayerSystem::GetItemNumber("特性异草"), c.commonLeft);
        EXPECT_EQ(PlayerSystem::GetItemNumber("特性仙草"), c.rareLeft);
    }
}

TEST_F(Prompts, BeatingATrainerOpensTheNextDifficultyAndLetsThePlayerDecline) {
    const DataMap& map = *DataSystem::GetLevel()->Map();
    const DataMapNPC& trainer = map.NPCs.front();
    const DataMapItem stage{.ID = "比试", .Type = LevelType::CombatMan, .Values = {trainer.ID}, .IsClear = true};
    const auto tip = UISystem::GetUITip<UITipNPC>();
    tip->Init(stage, "来吧");
    game.Wait(0.5f);
    game.ExpectAbsent("UITipNPC.ButtonClose");
    // TryTap returns false where Tap would fail the test. The second difficulty stays closed until
    // the stage is recorded as beaten below.
    EXPECT_FALSE(game.TryTap("UITipNPC.ButtonSelects[1]"));

    PlayerSystem::SetUnLockNPC(map.ID, stage.ID);
    tip->Init(stage, "再来");
    game.Expect("UITipNPC.ButtonClose");
    EXPECT_FALSE(game.TryTap("UITipNPC.ButtonSelects[2]"));
    game.Tap("UITipNPC.ButtonSelects[1]");
    EXPECT_EQ(GlobalCache::LevelNPC, 1);
    // Difficulty 1 raises the trainer's last level by a fifth and rounds up: 11 becomes 13.2 and
    // shows as Lv14.
    ExpectText(fmt::format("Lv{}", std::ceil(1.2f * static_cast<float>(trainer.Levels().back()))));
    ExpectText(fmt::format("x{}", trainer.GetMoney(1)));
}

TEST_F(Prompts, ATrainerWithoutLevelsOnAMapWithoutLootOffersNothingButTheFight) {
    auto& map = const_cast<DataMap&>(*DataSystem::GetLevel()->Map());
    DataMapNPC& trainer = map.NPCs.front();
    const DataMapItem stage{.ID = "比试", .Type = LevelType::CombatMan, .Values = {trainer.ID}};
    // The map data is shared with other tests, so the changes are undone right after Init.
    // EXPECT_NO_THROW catches an exception, so the restoring lines run even if Init throws.
    const auto keptLevels = std::exchange(trainer.LevelStr, "");
    const bool keptIsGoods = std::exchange(trainer.IsGoods, true);
    const auto keptGoods = std::exchange(map.Goods, {});

    const auto tip = UISystem::GetUITip<UITipNPC>();
    EXPECT_NO_THROW(tip->Init(stage, "来吧"));
    trainer.LevelStr = keptLevels;
    trainer.IsGoods = keptIsGoods;
    map.Goods = keptGoods;
    game.ExpectAbsent("UIPartEntityItem");
    game.Expect("UITipNPC.ButtonStart");
}

TEST_F(Prompts, AChallengeOnAMapWithoutTrainersSaysSoAndCloses) {
    auto& trainers = const_cast<DataMap*>(DataSystem::GetLevel()->Map())->NPCs;
    const DataMapItem stage{.Type = LevelType::CombatMan, .Values = {"无名"}, .IsClear = true};
    const auto tip = UISystem::GetUITip<UITipNPC>();
    auto kept = std::exchange(trainers, {});
    EXPECT_NO_THROW(tip->Init(stage, "来吧"));
    trainers = std::move(kept);

    int closed = 0;
    // Init has already run, yet this callback still counts, because the tip closes itself a moment
    // later.
    tip->InitCall(Counting(closed));
    game.Wait(0.1f);
    ExpectText("节点不存在");
    game.ExpectAbsent("UITipNPC.ButtonStart");
    EXPECT_EQ(closed, 1);
}
