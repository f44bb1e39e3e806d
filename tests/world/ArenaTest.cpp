/*
 * Fights player-versus-player matches on UIFormPvp: the tests fill team B from a code that is
 * copied, pasted or typed, start the fight by taps, and read the outcome from GlobalCache and the
 * player's record. The constructor adds the stage and opens it, so a test begins with the form in
 * view. After a fight, ComeBack returns to the same form, where the settings that outlast a visit
 * can be seen.
 */
#include "world/EconomyTest.h"

class ArenaTest : public EconomyTest {
protected:
    ArenaTest() {
        AddStage(LevelType::Pvp, "比武台");
        StartStage("比武台");
    }

    void SetUpMirrorMatch() {
        game->Tap("UIFormPvp.ButtonCreate");
        TapText("设为队伍B");
    }
    void ComeBack() {
        game->Until("UIMenuGameOverControl.ButtonGameOver", 600);
        game->Tap("UIMenuGameOverControl.ButtonGameOver");
        game->Until("UIFormLevel");
        game->Wait(1);
        StartStage("比武台");
    }
};

TEST_F(ArenaTest, ACodeIsCopiedAndPastedByTapsAndFoughtByHand) {
    game->Tap("UIFormPvp.ButtonCreate");
    game->Tap("UIFormPvp.InputCode");
    TapText("全选");
    TapText("复制");
    game->Tap("UIFormPvp.ButtonClose");
    StartStage("比武台");
    game->Tap("UIFormPvp.InputCode");
    TapText("粘贴");
    TapText("设为队伍B");
    ASSERT_EQ(GlobalCache::Pvp_TeamB.size(), 1u);
    EXPECT_EQ(GlobalCache::Pvp_TeamB[0]->ID, Record().EntitysSelf()[0]->ID);

    TapText("开战");
    game->Reach("UIMenuGameOverControl.ButtonGameOver", {"UIOptionSkillItem"});
    ComeBack();
    const SaveEntityPtr starter = Record().EntitysSelf()[0];
    EXPECT_EQ(starter->HPNow, starter->HP());
    EXPECT_EQ(starter->Exp, 0);
}

// A main talent that the game lacks is rolled anew, which is no fault of the code.
TEST_F(ArenaTest, AnUnknownMainTalentMakesATeamWithoutATip) {
    game->Tap("UIFormPvp.InputCode");
    TapText("全选");
    // Level 12, 50 SP and two skills must come back from the typed code. The talent is only
    // checked to be one that the data knows, because a rolled one can't be named in advance.
    game->Type("002,012050,160102030405,250099000007,400101,007000,999;");
    TapText("设为队伍B");
    game->Wait(0.5f);
    game->ExpectAbsent("UITipHint");
    ASSERT_EQ(GlobalCache::Pvp_TeamB.size(), 1u);
    SaveEntity& monster = *GlobalCache::Pvp_TeamB[0];
    EXPECT_EQ(std::tuple(monster.Level, monster.SP, monster.Skills.size()), std::tuple(12, 50, 2u));
    EXPECT_TRUE(DataSystem::IsTalent(monster.Talent()));
}

TEST_F(ArenaTest, AnAutomaticFightFollowsTheRulesWhichTheNextVisitShows) {
    SetUpMirrorMatch();
    game->Tap("UIFormPvp.SliderAuto");
    game->Tap("UIFormPvp.SliderItem");
    game->Drag("UIFormPvp.PartSlider", {200, 0});
    TapText("开战");
    // The slider lifts both teams to 100 for the match alone: the starter in the record is still
    // at FirstLevel once the fight is over.
    EXPECT_EQ(GlobalCache::Pvp_TeamA[0]->Level, 100);
    EXPECT_EQ(GlobalCache::Pvp_TeamB[0]->Level, 100);

    ComeBack();
    ExpectText("100级");
    EXPECT_FALSE(Record().Pvp_CanUseItem);
    EXPECT_EQ(Record().EntitysSelf()[0]->Level, SaveEntity::FirstLevel);
}

TEST_F(ArenaTest, RubbishGetsATipAndMakesNoTeam) {
    SetUpMirrorMatch();
    game->Tap("UIFormPvp.InputCode");
    TapText("全选");
    game->Type("胡言乱语");
    // SetUpMirrorMatch has already filled team B, so the second message, that B has no monsters,
    // shows that a bad code empties the team instead of leaving the earlier one to fight.
    TapText("设为队伍B");
    game->Tap("UITipHint.ButtonClose");
    TapText("开战");
    Dismiss("队伍B没有配置妖怪");
}
