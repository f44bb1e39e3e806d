/*
 * Follows a battle's end through the monster screens it opens, back to the button that leaves the
 * result.
 */
#include "ui/battle/BattleScreenTest.h"

namespace {

using FromBattle = BattleScreenTest;

TEST_F(FromBattle, ALevelUpLeadsThroughLearningAndEvolutionToTheResult) {
    const SaveEntityPtr rabbit = AddMonster("萝卜兔", 15);
    // One point short of the next level, so the win is sure to bring the level-up.
    rabbit->Exp = rabbit->ExpMax() - 1;
    rabbit->Skills = {"飞叶"};
    StartBattle(LevelType::Combat, {{"小猪猪", 1}});
    OrderClearField();
    ClaimAdvertisement();

    game.Until(Quoted("是否学习 【萝卜炮】？"));
    // These are the answers to whatever opens before the result, including the new skill and the
    // evolution.
    game.Reach(Leave, {"UITipHint.ButtonClose", Quoted("学习"), Quoted("太好了"), Quoted("进化")});
    EXPECT_EQ(Party(0)->ID, "翠缨兔");
    EXPECT_EQ(Party(0)->Skills, (std::vector<std::string>{"飞叶", "萝卜炮"}));
}

TEST_F(FromBattle, ACatchShowsTheNewcomersStats) {
    AddMonster("萝卜兔");
    StartBattle(LevelType::Combat, {{"苏苏", 3}});
    game.Tap("UIStateControl.ButtonADCatch");
    // The catch by advertisement has to be confirmed and claimed before the newcomer's details
    // open.
    game.Reach("UIFormEntityInfo.ButtonADTalents[0]", {Quoted("确定"), "AdInterlude.ButtonClaim"});
    ExpectText("Lv3");
    game.Tap("UIFormEntityInfo.ButtonClose");
    game.Until(Leave);
}

}  // namespace
