/*
 * Plays runs through a shortened realm and checks what the fee, the won, lost or abandoned floors
 * and the diary leave on screen and in the save. The fixture edits one record of the loaded data
 * table in place, so a test may change it further before calling Enter, and the destructor
 * restores it. After Enter, floors are played through WinFloor and LoseFloor, or picked by name in
 * the diary test. Loot stays with the run until it ends, which is why the paying tests finish with
 * Collect.
 */
#include "data/config/GlobalSystem.h"
#include "engine/scene/World.h"
#include "world/EconomyTest.h"
#include "world/realm/UIFormSecret.h"

// The first realm's record gives way to one of two floors, each paying 8 gourds and 6000 coins.
class RealmTest : public EconomyTest {
protected:
    RealmTest() {
        const SaveItemList loot{SaveItem::New("木葫芦", 8)->SetOdds(100), SaveItem::New(6000)->SetOdds(100)};
        realm.LevelCount = 2;
        realm.LevelMoney = "山海晶石";
        // The fee is looked up by difficulty: 1 stone for difficulty 0 and 1500 for difficulty 1,
        // out of the 1600 given below.
        realm.LevelValues = {1, 1500, 1500};
        realm.Items = {{.Name = "守门的", .Level = 1, .Combat = "猪", .Good = "宝"},
                       {.Name = "守宝的", .Level = 2, .Combat = "猪", .Good = "宝"}};
        realm.Enemys = {{.ID = "猪", .EntityStr = "小猪猪", .EntityPropStr = "1"}};
        realm.Goods = {{"宝", "0", loot}, {"宝", "1", loot}};
        realm.Stores.clear();
        Give("山海晶石", 1600);
        // Starting from zero coins lets Collect report the run's own pay as a plain total.
        Record().SetDD(0);
        AddStage(LevelType::Secret, realm.ID);
    }
    // The record outlives the test, so without this the next user of the table would meet the
    // two-floor realm.
    ~RealmTest() override { realm = original; }

    void Enter(int difficulty) {
        StartStage(realm.ID);
        game->Tap(fmt::format("UITipSceret.ButtonSelects[{}]", difficulty));
        game->Tap("UITipSceret.ButtonStart");
    }
    // Plays one floor from the realm screen back to the realm screen; `moves` are the controls
    // that may need a tap before the game-over button can be reached.
    void Fight(const std::vector<std::string>& moves) {
        game->Tap("UIFormSecret.ButtonStart");
        game->Until("UIMenuOptionControl");
        game->Reach("UIMenuGameOverControl.ButtonGameOver", moves);
        game->Tap("UIMenuGameOverControl.ButtonGameOver");
        game->Until("UIFormSecret");
        game->Wait(1);
    }
    void WinFloor() {
        // A boss's hit points, so that luck plays no part.
        const SaveEntityPtr starter = Record().Entitys().front();
        starter->Level = GlobalSystem::Data().Entity_Level_Max;
        starter->BossHP = 100;
        starter->InitData();
        Fight({"UITipHint.ButtonClose", "AdInterlude.ButtonClaim", "\"确定\"", "UIStateControl.ButtonADSkill"});
        TakeAward();
    }
    // Overwrites the level and BossHP that WinFloor raised, so it can follow a won floor with the
    // same starter. One hit point is left, and the skill list is cut to a single entry.
    void LoseFloor() {
        const SaveEntityPtr starter = Record().Entitys().front();
        starter->Skills = {"打盹"};
        starter->Level = starter->BossHP = starter->HPNow = 1;
        Fight({"UITipHint.ButtonClose"});
    }
    void GiveUp() {
        game->Tap("UIFormSecret.ButtonOver");
        TapText("确定");
    }
    // The gourds and the coins that have reached the file.
    std::pair<int, int> Collect() {
        // The run's result is still waiting for its confirmation here, so Collect must come
        // straight after the last floor or GiveUp. Reloading before counting leaves out whatever
        // was only in memory.
        TapText("确定");
        game->ExpectAbsent("UIFormSecret");
        LoseUnsaved();
        return {Held("木葫芦"), Record().DD()};
    }

    DataSceret& realm = const_cast<DataSceret&>(*DataSystem::DictSceret().RowAt(0).second);
    // Members are initialised in the order of declaration and before the constructor's body, so
    // this copies the record while it is still unchanged. It has to stay below `realm`.
    const DataSceret original = realm;
};

TEST_F(RealmTest, AWonRunPaysEverythingForAFeeTakenAcrossStacks) {
    Enter(1);
    EXPECT_EQ(Held("山海晶石"), 100);
    WinFloor();
    ExpectText("第1层，我遇到了守门的");
    // The first floor's 8 gourds are gathered but not yet handed over; they arrive with the second
    // floor's, as 16 gourds and 12000 coins.
    EXPECT_EQ(Held("木葫芦"), 0);
    WinFloor();
    EXPECT_EQ(Collect(), std::pair(16, 12000));
}

TEST_F(RealmTest, AnEasyDefeatPaysHalfAndSendsThePartyHomeHealed) {
    Enter(0);
    WinFloor();
    LoseFloor();
    ExpectText("秘境正在迅速坍塌");
    // Half of one won floor: 8 / 2 gourds and 6000 / 2 coins.
    EXPECT_EQ(Collect(), std::pair(4, 3000));
    EXPECT_FALSE(Record().Entitys().front()->IsDie());
}

TEST_F(RealmTest, AHardDefeatPaysHalfOfOneRow) {
    Enter(1);
    WinFloor();
    LoseFloor();
    const auto paid = Collect();
    // Which of the two rows survives is left to chance, so either one passes, but never both
    // together.
    EXPECT_TRUE(paid == std::pair(4, 0) || paid == std::pair(0, 3000));
}

TEST_F(RealmTest, GivingUpCostsHalfOnlyOnAHardRunBeforeItsLastFloor) {
    // An easy run keeps all 8 gourds. A hard run of three floors, left after the first, keeps 4;
    // with two floors only the last one remains, so nothing is lost.
    const struct { int difficulty, floors, gourds; } cases[] = {{0, 3, 8}, {1, 3, 4}, {1, 2, 8}};
    for (const auto& c : cases) {
        // Each round counts gourds from zero. Coins are not reset and pile up over the rounds, so
        // only the first half of Collect's pair is compared.
        Record().Items.clear();
        Give("山海晶石", 1500);
        realm.LevelCount = c.floors;
        Enter(c.difficulty);
        WinFloor();
        GiveUp();
        EXPECT_EQ(Collect().first, c.gourds);
        TakeAward();
    }
}

TEST_F(RealmTest, FloorsWithoutABattleAreWrittenIntoTheDiary) {
    realm.LevelCounts = {0, 0, 1};
    realm.Items = {{.Name = "清泉", .Type = SceretType::Cure},
                   {.Name = "篝火", .Type = SceretType::Bag},
                   {.Name = "岔路", .Type = SceretType::Add, .LevelAdd = 3}};
    // Finds a way by name, so the order of the options doesn't matter. The first option is started
    // without a tap, since it is already the chosen one.
    const auto take = [this](const std::string& way) {
        const auto& options = GlobalCache::DataSceret.Options;
        const auto index = std::ranges::find(options, way, &DataSceretItem::Name) - options.begin();
        if (index > 0) game->Tap(fmt::format("UIFormSecretItem[{}]", index));
        game->Tap("UIFormSecret.ButtonStart");
    };
    Enter(0);
    take("清泉");
    game->Tap("UIFormCure.ButtonClose");
    take("篝火");
    game->Tap("UIFormBag.ButtonClose");
    take("岔路");
    take("岔路");
    for (const char* line :
         {"第1层，我和伙伴们在治疗中心", "第2层，我们遇到一处营地", "第4层遇到分叉口，我走入了岔路"}) {
        ExpectText(line);
    }
    // The fork was taken twice, yet the value is the 3 of a single fork and not 6.
    EXPECT_EQ(GlobalCache::DataSceret.LevelAdd, 3);

    game->Tap("UIFormSecret.ButtonStore");
    Dismiss("商店暂无商品。");
    GiveUp();
    TapText("确定");
    Dismiss("在慌乱中，搜集到的物品遗失了");
}

TEST_F(RealmTest, AShortFeeIsNamedAndAnAdvertisementStandsInForIt) {
    // One stone more than the 1600 held, the smallest shortage there can be.
    realm.LevelValues[0] = 1601;
    Enter(0);
    ExpectText("山海晶石不足，无法激活秘境");
    TapText("确定");
    WatchAd();
    ExpectText("(第1层)");
    EXPECT_EQ(Held("山海晶石"), 1600);
}

TEST_F(RealmTest, ARealmWithoutChoicesTakesNoFee) {
    realm.Items.clear();
    Enter(0);
    Dismiss("无路可走");
    game->ExpectAbsent("UIFormSecret");
    // Even the fee of 1 for this difficulty would show here as 1599.
    EXPECT_EQ(Held("山海晶石"), 1600);
}

// The diary on the left and the gathered prizes on the right leave the hero and the party in sight. The hero's body
// fills his picture from about two fifths of its width to four fifths, so the diary may reach only over its margin.
TEST_F(RealmTest, TheDiaryAndThePrizesLeaveTheHeroAndThePartyInSight) {
    Enter(0);
    WinFloor();
    game->Step();
    const engine::Node& form = engine::World::FindAll<UIFormSecret>().front()->GetNode();
    const auto rect = [&](std::string_view name) { return form.FindChild(name)->WorldRect(); };
    const Rect hero = rect("Player");
    // For a picture 200 wide that begins at x = 100, the diary may reach 160, while the body
    // begins at about 180.
    EXPECT_LE(rect("TFDiary").Max().x, hero.Min().x + 0.3f * hero.Size().x);
    EXPECT_FALSE(rect("TFAward").Overlaps(rect("FrontRow")));
    EXPECT_FALSE(rect("TFDiary").Overlaps(rect("FrontRow")));
}
