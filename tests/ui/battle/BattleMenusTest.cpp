/*
 * Checks the battle screen's menus, cards and speed controls while a fight runs or stands still.
 * Most tests start from StartLongFight, change fighters or items directly or by taps, let a frame
 * pass and then look at what the screen offers. BattleCrowd repeats its layout tests at several
 * screen sizes, comparing world rectangles and asking for texts that cannot be read. Some helpers
 * reach into shared game state, such as the fielded monster's spirit and buffs, so a fight that
 * must hold still is paused first.
 */
#include "data/config/GlobalSystem.h"
#include "data/records/CombatBuffData.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "frame/TimeSystem.h"
#include "ui/ShowTemplate.h"
#include "ui/UIControlSystem.h"
#include "ui/UISystem.h"
#include "ui/battle/BattleScreenTest.h"
#include "ui/battle/cards/UICombatEntityBuffItem.h"
#include "ui/battle/cards/UICombatEntityItem.h"
#include "ui/battle/cards/UIMenuCombatControl.h"
#include "ui/battle/menus/UIMenuItemControl.h"
#include "ui/battle/menus/UIMenuOptionControl.h"
#include "ui/floating/UIFloatingDialogue.h"
#include "ui/parts/UIPartImage.h"

namespace {

// A fight that neither side can finish soon.
class BattleMenus : public BattleScreenTest {
protected:
    // The size is a parameter so that BattleCrowd can use the same helpers on other screens.
    explicit BattleMenus(int width = 1920, int height = 1080) : BattleScreenTest(width, height) {}

    void StartLongFight() {
        AddMonster("萝卜兔", 12);
        AddMonster("熊小子", 12);
        StartBattle(LevelType::Combat, {{"小猪猪", 2}});
        const SaveEntityPtr foe = Foes()[0]->Save;
        // BossHP has to be set before HP() is read, so that the current health is filled up to the
        // raised maximum.
        foe->BossHP = 1000;
        foe->HPNow = foe->HP();
    }

    // Holds the fight through the screen's own button, so that running time does not disturb the
    // spirit and buffs that a test sets by hand.
    void Pause() { game.Tap("UIStateControl.ButtonGameSpeed2"); }

    template <class T>
    static std::vector<Ref<T>> Shown() {
        // Searches the whole battle screen anew on each call; a list kept from earlier does not
        // follow cards that come or go.
        return UISystem::SC()->GetNode().GetAllInChildren<T>();
    }
};

TEST_F(BattleMenus, TheSpeedButtonCyclesThroughAPauseAndLastsOneBattle) {
    StartLongFight();
    // From the normal speed of 1 the button goes 2, 3, 4, 0 and back to 1. The sixth tap leaves it
    // at 2 on purpose: the battle then ends at a speed other than 1, so the final check proves a
    // reset.
    const struct {
        const char* label;
        float speed;
    } steps[] = {{"2倍速", 2}, {"3倍速", 3}, {"4倍速", 4}, {"暂停", 0}, {"加速", 1}, {"2倍速", 2}};
    for (const auto& step : steps) {
        game.Tap("UIStateControl.ButtonGameSpeed");
        ExpectText(step.label);
        EXPECT_EQ(GameSystem::GameSpeed(), step.speed);
    }
    Kill(Foes()[0]);
    game.Until(Leave);
    EXPECT_EQ(GameSystem::GameSpeed(), 1);
}

TEST_F(BattleMenus, AMinimisedWindowHoldsTheFightAsItWasUntilItIsRestored) {
    StartLongFight();
    // The battle's clock, and each fighter's health, spirit and place.
    const auto fight = [] {
        // Floats are gathered unrounded and later compared exactly, so even a tiny movement while
        // minimised counts as a failure.
        std::vector<std::tuple<int, float, float, float>> fighters;
        for (const Ref<EntityBase>& fighter : EnemySystem::GetEntities()) {
            const Vec2 place = fighter->GetNode().Position();
            fighters.emplace_back(fighter->Save->HPNow, fighter->Save->SPNow(), place.x, place.y);
        }
        return std::pair(TimeSystem::Times(), fighters);
    };
    // Lets the fight get under way, so that the snapshot is of a battle in motion.
    game.Wait(1);
    const auto minimised = fight();
    engine::Platform::SetInBackground(true);
    game.Wait(10);
    EXPECT_EQ(fight(), minimised);

    engine::Platform::SetInBackground(false);
    game.Wait(1);
    // One second at the current speed is all that may be added. Had the ten seconds in the
    // background been made up for, the clock would be about ten times that further on.
    EXPECT_NEAR(fight().first, minimised.first + GameSystem::GameSpeed(), 0.05f);
    EXPECT_NE(fight().second, minimised.second) << "the fight goes on";
}

TEST_F(BattleMenus, AnOrderCanBePressedOnlyWhenItsCostIsThere) {
    StartLongFight();
    // With the fight running, spirit could change between setting it and tapping.
    Pause();
    const auto skillCost = static_cast<float>(DataSystem::GetSkill(Fielded()->Skills.front())->PP());
    const struct {
        const char *tab, *button;
        float cost;
    } cases[] = {{"技能", "UIOptionSkillItem[0].Button", skillCost},
                 {"指令", "UIOptionOrderItem[1].Button", GlobalSystem::Data().GetPlayerOrderPP(PlayerOrderType::Def)}};
    for (const auto& c : cases) {
        TapText(c.tab);
        // Half a point too little must refuse the tap. Exactly the cost must accept it and leave
        // 0, so the limit itself counts as enough.
        Fielded()->SPNow() = c.cost - 0.5f;
        // Gives the button a frame to take in the new spirit before it is tried.
        game.Step();
        EXPECT_FALSE(game.TryTap(c.button)) << c.tab;
        Fielded()->SPNow() = c.cost;
        game.Tap(c.button);
        EXPECT_EQ(Fielded()->SPNow(), 0) << c.tab;
    }
}

TEST_F(BattleMenus, APartnerReplacesTheMonsterOnTheFieldWithItsOwnCardAndSkills) {
    StartLongFight();
    TapText("伙伴");
    // Entry 0 is the monster already on the field, which cannot replace itself.
    EXPECT_FALSE(game.TryTap("UIOptionEntityItem[0].Button"));
    game.Tap("UIOptionEntityItem[1].Button");
    // The exchange takes time, so the test waits for the second party member to be the fielded
    // one.
    ASSERT_TRUE(game.WaitFor([] { return Fielded() == Party(1); }, 20));
    game.Step();
    // One card for the player's side and one for the foe: the replaced monster's card must be
    // gone.
    EXPECT_EQ(Shown<UICombatEntityItem>().size(), 2u);
    for (const std::string& skill : Party(1)->Skills) ExpectText(skill);
}

TEST_F(BattleMenus, ThePlayerSpeaksOneLineAtATimeFromTheLeft) {
    StartLongFight();
    const auto expectOneBubble = [] {
        const auto bubbles = UISystem::CS()->GetNode().GetAllInChildren<UIFloatingDialogue>();
        ASSERT_EQ(bubbles.size(), 1u);
        // On a screen 1920 wide, below 400 lies well in the left quarter.
        EXPECT_LT(bubbles[0]->GetNode().Position().x, 400);
    };
    expectOneBubble();
    // Using a skill brings a new line, which must take the place of the opening one and not stand
    // beside it.
    game.Tap("UIOptionSkillItem[0].Button");
    expectOneBubble();
}

TEST_F(BattleMenus, TheLastOfAnItemTakesItsButtonAlong) {
    AddItem("治疗瓶", 2);
    StartLongFight();
    TapText("道具");
    TapText("治疗瓶");
    // Two were given, so the first use leaves one and the second empties the slot.
    ExpectText("x1");
    TapText("治疗瓶");
    ExpectText("快捷栏里没有道具");
    EXPECT_EQ(PlayerSystem::GetItemNumber("治疗瓶"), 0);
}

TEST_F(BattleMenus, TheArenaOffersNoItemsWhenItsRulesForbidThem) {
    // The bag holds something, so an empty item page can come only from the rule and not from a
    // lack of items.
    AddItem("治疗瓶", 2);
    AddMonster("萝卜兔");
    GlobalCache::Pvp_TeamA = {SaveEntity::New("萝卜兔", 10)};
    GlobalCache::Pvp_TeamB = {SaveEntity::New("小猪猪", 10)};
    // The rule and both teams are set before StartBattle, as the battle is built from them.
    Record().Pvp_CanUseItem = false;
    StartBattle(LevelType::Pvp);
    TapText("道具");
    ExpectText("不使用道具");
    game.ExpectAbsent("UIOptionItemItem");
    game.ExpectAbsent("UIStateControl.ButtonADSkill");
}

TEST_F(BattleMenus, WhileTheComputerFightsForThePlayerOnlyTheWayOutIsOffered) {
    AddMonster("萝卜兔");
    GlobalCache::Pvp_TeamA = {SaveEntity::New("萝卜兔", 10), SaveEntity::New("熊小子", 10)};
    GlobalCache::Pvp_TeamB = {SaveEntity::New("小猪猪", 10)};
    // Must be set before the battle starts, so that the very first landing is already under the
    // computer's control.
    GlobalCache::Pvp_IsAuto = true;
    StartBattle(LevelType::Pvp);
    const auto expectOnlyTheWayOut = [&](const char* when) {
        game.Step();
        // Relies on Exit being the highest of the tabs: the loop tries each index below it and
        // leaves Exit itself alone.
        for (int tab = 0; tab < ToInt(MenuOptionType::Exit); ++tab) {
            EXPECT_FALSE(game.TryTap(fmt::format("UIMenuOptionControl.Buttons[{}]", tab))) << when << " " << tab;
        }
        for (const char* page :
             {"UIMenuSkillControl", "UIMenuOrderControl", "UIMenuEntityControl", "UIMenuItemControl"}) {
            EXPECT_FALSE(game.IsVisible(page)) << when << " " << page;
        }
        EXPECT_TRUE(Shows("撤退算作战败，得不到战利品。与训练家对战时不能撤退。")) << when;
    };
    expectOnlyTheWayOut("landed");

    // The next monster's landing opens nothing, and neither do the lock of a fall and the unlock of a landing.
    const SaveEntityPtr first = Fielded();
    Kill(UIStateControl::Entity());
    // Between the fall and the next landing nobody may be fielded, so the null check comes before
    // the comparison.
    ASSERT_TRUE(game.WaitFor([&] { return Fielded() && Fielded() != first; }, 20));
    expectOnlyTheWayOut("next landed");
    const auto tabs = UISystem::SC()->GetNode().GetInChildren<UIMenuOptionControl>();
    // The lock and the return to the main page are called directly, since both touch the tabs and
    // either could make them usable again.
    tabs->OrderLock(true);
    expectOnlyTheWayOut("locked");
    UISystem::SC()->OrderReturnMain();
    expectOnlyTheWayOut("unlocked");

    TapText("撤退");
    TapText("确定");
    game.Until(Leave);
    ExpectText("在与竞技对手的对战中失败了！");
}

TEST_F(BattleMenus, ACardShowsFiveBuffsAtMostAndNeverAnEarlierOnesPicture) {
    StartLongFight();
    Pause();
    const auto giveBuffs = [&](const std::vector<std::string>& keys) {
        // The list is emptied first, so each call shows just the buffs it names, and a card has to
        // drop the pictures of the last set.
        Fielded()->Buff()->ListBuff.clear();
        for (const std::string& key : keys) Fielded()->AddBuff("Cure=HP=" + key + "=0.01=1=3=0");
        game.Step();
    };
    const auto firstIcon = [] {
        // at() throws on an empty list, so a missing buff fails the test and is not read out of
        // bounds.
        return Shown<UICombatEntityBuffItem>().at(0)->GetNode().GetInChildren<engine::Image>()->GetSprite();
    };

    // Seven buffs are given and five may show. The first has a picture of its own, which sets up
    // the next step.
    giveBuffs({"流血", "甲", "乙", "丙", "丁", "戊", "己"});
    EXPECT_EQ(Shown<UICombatEntityBuffItem>().size(), 5u);
    EXPECT_EQ(firstIcon(), UISystem::GetUISprite("Buff/流血"));
    Shot("battle-buffs");
    // The first place now holds a buff without its own picture. It must show the common one, not
    // the picture left there by the buff before it.
    giveBuffs({"甲"});
    EXPECT_EQ(firstIcon(), UISystem::GetUISprite("Buff/普通"));

    // The page turns back by itself, unless the player opened it.
    game.Wait(2.1f);
    game.ExpectAbsent("UICombatEntityBuffItem");
    // Opened by hand this time, so after the same wait the page must still be there.
    game.Tap("UICombatEntityItem[0].ButtonPage");
    giveBuffs({"乙"});
    game.Wait(2.1f);
    game.Expect("UICombatEntityBuffItem");
}

TEST_F(BattleMenus, ABuffWithoutARowOfItsOwnShowsThePictureThatItsTemplateShows) {
    const auto item = ShowTemplate<UICombatEntityBuffItem>(R"(<UICombatEntityBuffItem>
        <Image name="Image" sprite="UI/Sprite/Buff/冰冻"/>
        <Image name="ImageProg"/>
        <Text name="TextCount"/>
        <Text name="TextName"/>
    </UICombatEntityBuffItem>)");
    const Ref<engine::Image> icon = item->GetNode().FindChild("Image")->Get<engine::Image>();
    // If the first row had this very icon, falling back to that row could not be told from keeping
    // the template's picture.
    ASSERT_NE(UICombatEntityBuffItem::Datas().at(0).Icon, UISystem::GetUISprite("Buff/冰冻"));
    // The order matters: the first key replaces the template's picture, and the second must bring
    // it back. With one fresh item per key a lost original would go unnoticed.
    for (const auto& [key, shown] : {std::pair("流血", "Buff/流血"), {"甲", "Buff/冰冻"}}) {
        item->Init(CombatBuffData::GetBuffTemplates(fmt::format("Cure=HP={}=0.01=1=3=0", key)).at(0));
        EXPECT_EQ(icon->GetSprite(), UISystem::GetUISprite(shown)) << key;
    }
}

TEST_F(BattleMenus, TwoFoesCardsKeepTheirNamesElementsAndLevelsApart) {
    AddMonster("元宝猪", 12);
    StartBattle(LevelType::Combat, {{"幽灯判官", 25}, {"元宝猪", 25}});
    // Lays the screen out at once, so that the rectangles below are current.
    engine::Layout::Rebuild(UISystem::SC()->GetNode());
    for (const auto& card : Shown<UICombatEntityItem>()) {
        const Ref<Node> heading = card->GetNode().FindChild("Heading");
        std::vector<Rect> parts{heading->FindChild("TextName")->WorldRect()};
        for (const auto& chip : heading->GetAllInChildren<UIPartElementChip>()) {
            const Rect rect = chip->GetNode().WorldRect();
            const Rect icon = chip->GetNode().FindChild("Image")->WorldRect();
            // The overlap of icon and chip is as large as the icon itself, within 1, when the icon
            // lies fully inside its chip.
            EXPECT_LT(glm::distance(icon.Intersection(rect).Size(), icon.Size()), 1);
            parts.push_back(rect);
        }
        parts.push_back(heading->FindChild("TextLevel")->WorldRect());
        // A name, two element chips and a level. Without this count a card that lacked a chip
        // would pass the overlap checks unnoticed.
        EXPECT_EQ(parts.size(), 4u);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Starting at i + 1 compares each pair once and no part with itself: six pairs for
            // four parts.
            for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j])) << i << " " << j;
        }
    }
}

// Five foes on a narrow and on a wide screen.
class BattleCrowd : public BattleMenus, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam is static in googletest, so it can be read here although the parameter base is
    // built after BattleMenus.
    BattleCrowd() : BattleMenus(GetParam().first, GetParam().second) {}
};

TEST_P(BattleCrowd, FiveFoesCardsStayClearOfEachOtherTheSpeedButtonsAndTheFieldOnEveryPage) {
    AddMonster("萝卜兔", 30);
    AddMonster("熊小子", 12);
    AddMonster("撼山熊王", 80);  // a partner with HP in four digits
    // The quick slots fill with the longest descriptions that an item card holds.
    for (const char* item : {"治疗瓶", "血炼葫芦", "太极葫芦", "仙金葫芦", "木葫芦"}) AddItem(item, 3);
    StartBattle(LevelType::Combat, std::vector<Foe>(5, {"吞月金蟾", 25}));
    Pause();
    game.Step();
    // The tighter side decides: 1280 by 720 gives 0.67, while 2340 by 1080 gives min(1.22, 1) = 1,
    // so extra width does not enlarge the limits.
    const float scale = std::min(engine::Screen::Width() / 1920.0f, engine::Screen::Height() / 1080.0f);
    const Rect screen = engine::Screen::SafeArea();

    const auto expectClear = [&] {
        engine::Layout::Rebuild(UISystem::SC()->GetNode());
        // Begins with the speed buttons, so each card is held against them as well as against the
        // cards before it.
        std::vector<Rect> taken{UISystem::SC()->GetNode().FindChild("SpeedControl")->WorldRect()};
        for (const auto& card : Shown<UICombatEntityItem>()) {
            const Rect rect = card->GetNode().WorldRect();
            // Y grows upwards, so this keeps the lower edge within 204 scaled units of the top of
            // the safe area: 136 at a scale of 0.67. The 1 allows for rounding.
            EXPECT_GE(rect.Min().y, screen.Max().y - 204 * scale - 1);
            EXPECT_LT(glm::distance(rect.Intersection(screen).Size(), rect.Size()), 1);
            for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other));
            taken.push_back(rect);
        }
        // The speed buttons, five foes and the player's own monster.
        EXPECT_EQ(taken.size(), 7u);
    };
    expectClear();
    Shot("battle-crowd");
    // Comparing with an empty list, instead of asking for its emptiness, makes a failure print the
    // texts concerned.
    EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{});
    for (const char* tab : {"指令", "伙伴", "道具"}) {
        TapText(tab);
        Shot(fmt::format("battle-crowd-{}", tab));
        EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{}) << tab;
    }
    // The descriptions of three lines keep clear of their cards' edges.
    for (const auto& item : Shown<UIOptionItemItem>()) {
        const Rect card = item->GetNode().WorldRect(), info = item->GetNode().FindChild("TextInfo")->WorldRect();
        // The smaller of the left and right margins must reach 10 scaled units; the next line does
        // the same for bottom and top.
        EXPECT_GE(std::min(info.Min().x - card.Min().x, card.Max().x - info.Max().x), 10 * scale - 0.5f);
        EXPECT_GE(std::min(info.Min().y - card.Min().y, card.Max().y - info.Max().y), 10 * scale - 0.5f);
    }

    // Each card turns to its buffs, and keeps who it is showing.
    const SaveEntityPtr foe = Foes()[0]->Save;
    for (const char* key : {"流血", "攻击+"}) Fielded()->AddBuff(fmt::format("Cure=HP={}=0.01=1=3=0", key));
    foe->AddBuff("Cure=HP=冰冻=0.01=1=3=0");
    game.Step();
    const auto cards = Shown<UICombatEntityItem>();
    for (size_t i = 0; i < cards.size(); ++i) {
        // A card that has already turned to its buffs is left alone, because another tap would
        // turn it back.
        if (!cards[i]->IsPageState()) game.Tap(fmt::format("UICombatEntityItem[{}].ButtonPage", i));
    }
    // Turning the pages may change the cards' sizes, so the whole check is made again.
    expectClear();
    for (const char* slot : {"TextName", "PartClass[0]", "TextLevel"}) {
        game.Expect(fmt::format("UICombatEntityItem[0].{}", slot));
    }
    Shot("battle-crowd-buffs");

    TapText("撤退");
    Shot("battle-crowd-撤退");
    TapText("关闭");
}

// Each crowd lays the foes' cards out afresh, the longest names and two elements in them, and then their buffs.
TEST_P(BattleCrowd, EveryCrowdOfFoesLeavesItsCardsReadable) {
    AddMonster("撼山熊王", 80);
    StartBattle(LevelType::Combat);
    Pause();
    // Five is left out, as the test above covers it. The sizes share one battle, so each round
    // must first clear away the last.
    for (const int count : {1, 2, 3, 4, 6}) {
        for (const Ref<EntityBase>& foe : Foes()) foe->OrderExit();
        for (int i = 0; i < count; ++i) {
            // Each foe stands one unit further right and up than the one before: the third is at
            // 6.5, 0.
            EnemySystem::CreateEnemy(SaveEntity::New("战天应龙", 80), {4.5f + i, -2.0f + i});
        }
        game.Step();
        Shot(fmt::format("battle-crowd-of-{}", count));
        EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{}) << count << " foes";

        // The most buffs that a card still names.
        for (const Ref<EntityBase>& foe : Foes()) {
            for (const char* key : {"攻击+", "防御-", "速度+"})
                foe->Save->AddBuff(fmt::format("Cure=HP={}=0.01=1=3=0", key));
        }
        // The cards take in the new buffs in this frame, before their texts are judged.
        game.Step();
        Shot(fmt::format("battle-crowd-of-{}-buffs", count));
        EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{}) << count << " foes with buffs";
    }
}

// A small and a large screen of the same shape, and a wider one of the same height, so both scale
// and shape vary. Each test of BattleCrowd runs once on each.
INSTANTIATE_TEST_SUITE_P(Screens, BattleCrowd,
                         testing::Values(std::pair(1280, 720), std::pair(1920, 1080), std::pair(2340, 1080)));

}  // namespace
