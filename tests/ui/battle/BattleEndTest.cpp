/*
 * Plays battles through to their end, or interrupts them, and checks what is left behind: the
 * hour, the prize, experience, and the questions about levels and skills. Each test fills the
 * party before StartBattle, then taps buttons, kills fighters or gives orders directly, and waits
 * for a button, a form or a state. Results are read both from the screen's texts and from the
 * shared game records. An advertisement's reward arrives with ClaimAdvertisement, so what happens
 * between the order and the claim decides several of these tests.
 */
#include "engine/render/SpriteRenderer.h"
#include "ui/UISystem.h"
#include "ui/battle/BattleScreenTest.h"

namespace {

using BattleEnd = BattleScreenTest;

TEST_F(BattleEnd, RetreatingIsADefeatThatCostsExactlyOneHour) {
    AddMonster("萝卜兔", 12);
    StartBattle(LevelType::Combat, {{"小猪猪", 12}});
    // Taken before the retreat, as the cost is measured against it after leaving.
    const int hour = GlobalCache::NowHour();
    TapText("撤退");
    TapText("确定");
    game.Until(Leave);
    Shot("battle-defeat");
    ExpectText("在与野生妖怪的对战中失败了！");
    ExpectText("未找到奖励！");
    game.ExpectAbsent("UIStateControl.ButtonADAward");

    game.Tap(Leave);
    // A second tap right after the first must not cost a second hour. TryTap is used because the
    // button may be gone by then.
    game.TryTap(Leave);
    game.Until("UIFormLevel");
    EXPECT_EQ(GlobalCache::NowHour(), hour + 1);
}

TEST_F(BattleEnd, ATrainerCannotBeFledAndPaysAPrizeThatAnAdvertisementRepeatsOnce) {
    AddMonster("萝卜兔", 12);
    StartBattle(LevelType::CombatMan);
    TapText("撤退");
    ExpectText("无法在与训练家的对战中撤退!");

    const DataMap& map = *DataSystem::GetLevel()->Map();
    const int prize = map.NowNpc()->GetMoney(0);
    // The foes are asked for again on each poll, so one that enters later is killed as well, until
    // the battle offers the way out.
    ASSERT_TRUE(game.WaitFor(
        [&] {
            for (const auto& foe : Foes()) Kill(foe);
            return game.IsVisible(Leave);
        },
        60));
    ExpectText("成功击败了" + map.NowNpc()->Name);
    // This equality counts on DD being 0 before the win.
    EXPECT_EQ(Record().DD(), prize);
    EXPECT_TRUE(PlayerSystem::GetIsUnLockNPC(map.ID, map.Now()->ID));

    game.Tap("UIStateControl.ButtonADAward");
    // Skipping pays nothing and leaves the button in place for another try.
    game.Tap("AdInterlude.ButtonSkip");
    EXPECT_EQ(Record().DD(), prize);
    game.Tap("UIStateControl.ButtonADAward");
    ClaimAdvertisement();
    // The claim adds three or four more prizes to the one already paid: a prize of 100 ends at 400
    // or 500.
    EXPECT_TRUE(Record().DD() == 4 * prize || Record().DD() == 5 * prize) << Record().DD();
    game.ExpectAbsent("UIStateControl.ButtonADAward");
}

TEST_F(BattleEnd, TheResultWaitsForTheLevelUpOfTheLastBlow) {
    const SaveEntityPtr hero = AddMonster("小猪猪", 2);
    // One point short of the next level, so the experience of this win is enough to raise it.
    hero->Exp = hero->ExpMax() - 1;
    StartBattle(LevelType::Combat, {{"小猪猪", 1}});
    OrderClearField();
    ClaimAdvertisement();

    ASSERT_TRUE(UISystem::SC()->IsEntityLevelFlowRunning());
    ASSERT_TRUE(game.WaitFor(
        [&] {
            // The question may come up at any poll, so the tap is tried each time. The loop ends
            // once the state is no longer None, and by then the level flow must be over.
            game.TryTap(Quoted("放弃"));
            return GlobalCache::StateType != GameStateType::None;
        },
        20));
    EXPECT_FALSE(UISystem::SC()->IsEntityLevelFlowRunning());
    game.Until(Quoted("战斗胜利！"));
    ExpectText("Lv2->3");
    ExpectText("UP");
}

TEST_F(BattleEnd, AMonsterThatEvolvesInTheMiddleFightsOnInItsNewForm) {
    const SaveEntityPtr hero = AddMonster("毛毛虫", 20);
    hero->Exp = hero->ExpMax() - 1;
    StartBattle(LevelType::Combat, {{"小猪猪", 5}});
    // Experience is given for a foe that still stands, so the evolution falls in the middle of the
    // fight. The fight stops for the form and starts again after it.
    UIStateControl::Entity()->OrderExp(Foes()[0]->Save);
    game.Reach(Quoted("太好了"), {Quoted("放弃"), Quoted("进化")});
    EXPECT_FALSE(GameSystem::IscGameStart);
    game.Reach("UIMenuOptionControl.Buttons[0]", {Quoted("太好了"), "UIFormEntityEvolve.ButtonClose"});

    EXPECT_TRUE(GameSystem::IscGameStart);
    ExpectText("锦茧儿");
    EXPECT_EQ(UIStateControl::Entity()->BodySprite()->GetSprite(), Fielded()->Icon());
}

TEST_F(BattleEnd, EachPartnerThatSharedALevelIsAskedInTurnBeforeThePlayerMayLeave) {
    AddMonster("萝卜兔", 60);
    const std::vector<std::string> partners{"熊小子", "战小飞"};
    for (const std::string& species : partners) {
        // Looks for a level whose next one teaches a skill: with a first skill at 8 it stops at 7,
        // and one more point of experience raises the question. The species must learn something
        // above level 5 for the search to end.
        int level = 5;
        while (DataSystem::GetSkill(species, level + 1).empty()) ++level;
        const SaveEntityPtr partner = AddMonster(species, level);
        partner->Exp = partner->ExpMax() - 1;
    }
    StartBattle(LevelType::Combat, {{"小猪猪", 2}});
    OrderClearField();
    ClaimAdvertisement();

    game.Until(Leave);
    for (const std::string& species : partners) {
        ExpectText(species + " 是否学习 ");
        // Leave already shows, but it must not take a tap while a partner's question is open.
        EXPECT_FALSE(game.TryTap(Leave));
        TapText("不学习");
    }
    Shot("battle-victory");
    ExpectText("共享+");
    game.Tap(Leave);
}

TEST_F(BattleEnd, TheFightStandsStillBehindAnAdvertisement) {
    AddMonster("萝卜兔");
    StartBattle(LevelType::Combat, {{"熊教头", 60}});
    game.Tap("UIStateControl.ButtonADCatch");
    game.Wait(30);
    // Full health after 30 seconds against a level 60 foe shows that no blow landed.
    EXPECT_EQ(Party(0)->HPNow, Party(0)->HP());
    ClaimAdvertisement();
    EXPECT_EQ(GameSystem::GameSpeed(), 1);
    EXPECT_EQ(EnemySystem::Catch, 1);
}

TEST_F(BattleEnd, ALateRewardDoesNothingOnceTheBattleIsOver) {
    AddMonster("萝卜兔");
    StartBattle(LevelType::Combat, {{"小猪猪", 5}});
    OrderClearField();
    game.Until("AdInterlude");
    // Ends the battle while the advertisement is still open, so the claim comes too late: the foe
    // stays and no experience is shared.
    UISystem::SC()->RefreshGameState(true);
    ClaimAdvertisement();
    EXPECT_EQ(Foes().size(), 1u);
    EXPECT_EQ(Party(0)->BattleExpTotal(), 0);
}

TEST_F(BattleEnd, ALateRewardDoesNothingWithoutAMonsterOnTheField) {
    AddMonster("萝卜兔");
    AddMonster("熊小子");
    StartBattle(LevelType::Combat, {{"小猪猪", 5}});
    OrderClearField();
    game.Until("AdInterlude.ButtonClaim");
    // The fielded monster falls once the claim button is there. The second party member keeps the
    // battle from being lost, so the claim meets a running fight with an empty place.
    Kill(UIStateControl::Entity());
    ClaimAdvertisement();
    EXPECT_EQ(Foes().size(), 1u);
    ExpectText("伙伴还未上场哦");
}

TEST_F(BattleEnd, AGourdStillShakingDoesNotRestartAnAbandonedBattle) {
    AddMonster("萝卜兔");
    AddItem("太极葫芦", 1);
    StartBattle(LevelType::Combat, {{"小猪猪", 2}, {"小猪猪", 2}});
    TapText("道具");
    TapText("太极葫芦");
    TapText("撤退");
    TapText("确定");
    // Long enough for the gourd's throw to play out after the retreat; its end must not set the
    // game going again.
    game.Wait(15);
    EXPECT_FALSE(GameSystem::IscGameStart);
    game.Tap(Leave);
}

}  // namespace
