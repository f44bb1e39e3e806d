/*
 * Checks what a monster is offered after gaining levels, in battle, on the result page and outside
 * battle. FakeMonsterScreens stands in for the real forms and records their names in order, and a
 * flow waits until CloseAll closes its form. The tests compare that record with the species' own
 * data and check that the fight or the callback follows.
 */
#include "FakeMonsterScreens.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "data/DataSystem.h"
#include "frame/SceneSystem.h"
#include "support/GameFixture.h"
#include "support/TestMain.h"
#include "ui/battle/UIStateControl.h"

namespace {

constexpr const char* Species = "毛毛虫";

class LevelUp : public GameFixture {
protected:
    static int EvolutionLevel() { return DataSystem::GetEntity(Species)->EvolveList.front().Level; }

    // All that the species is offered on its way from the first level to its evolution.
    static std::vector<std::string> Offers() {
        auto offers = DataSystem::GetSkills(Species, SaveEntity::FirstLevel, EvolutionLevel());
        // The same name that the fake records in OpenEvolve. It goes last because the comparison
        // includes the order.
        offers.emplace_back("evolve");
        return offers;
    }

    // The player's monster in a wild battle that has just been stopped for a level-up.
    Fighter StopInBattle() {
        AddMonster(Species);
        const auto& stages = DataSystem::GetLevel()->Map()->ItemEvents;
        GlobalCache::LevelType() = LevelType::Combat;
        GlobalCache::LevelNodeCombat() = std::ranges::find_if(stages, &DataMapItem::IsEnemy)->ID;
        SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
        // Throws because gtest's ASSERT macros can't be used in a function that returns a value.
        if (!game.WaitFor(PlayerSystem::IsLocal, 20)) throw playtest::Failure("no monster was sent out");
        UISystem::SC()->BeginEntityLevelFlow();
        GameSystem::StopGame();
        return PlayerSystem::Local()->Entity();
    }

    FakeMonsterScreens screens;
};

}  // namespace

TEST_F(LevelUp, InBattleLevelsGainedAfterTheStopAreOfferedTooAndThenTheFightGoesOn) {
    const Fighter fighter = StopInBattle();
    // The call below reports a gain of one level, yet the offers up to the evolution are expected,
    // so the flow has to go by the saved level.
    fighter.Save()->Level = EvolutionLevel();
    UISystem::EntityLevel(fighter, SaveEntity::FirstLevel, SaveEntity::FirstLevel + 1, 1);
    game.Until(Quoted("新技能！"), 2);
    Shot("LevelUp");
    game.Wait(1);
    EXPECT_FALSE(GameSystem::IscGameStart);

    screens.CloseAll();
    EXPECT_EQ(screens.opened, Offers());
    EXPECT_TRUE(GameSystem::IscGameStart);
    EXPECT_FALSE(UISystem::SC()->IsEntityLevelFlowRunning());
}

TEST_F(LevelUp, TheFightGoesOnEvenIfTheMonsterIsGoneOrNoFormOpens) {
    const Fighter fighter = StopInBattle();
    fighter.Save()->Level = EvolutionLevel();
    screens.isBroken = true;
    // Keeps exceptions logged for the broken form away from the sink in main, which would fail the
    // test.
    const LogCapture expectedFailures;
    for (const Fighter& subject : {fighter, Fighter()}) {
        // Needed for the second round, as the first one leaves the game running.
        GameSystem::StopGame();
        UISystem::EntityLevel(subject, SaveEntity::FirstLevel, EvolutionLevel(), 1);
        EXPECT_TRUE(game.WaitFor([] { return GameSystem::IscGameStart; }, 3));
    }
}

TEST_F(LevelUp, OnTheResultPageDecliningOneSkillStillAsksAboutTheRest) {
    int done = 0;
    const SaveEntityPtr monster = AddMonster(Species, EvolutionLevel());
    UISystem::EntityLevelGameOver(monster, SaveEntity::FirstLevel, monster->Level, Counting(done));
    TapText("不学习");
    while (Shows("是否学习")) {
        EXPECT_EQ(done, 0);
        TapText("学习");
        screens.CloseAll();
    }
    auto offers = Offers();
    // The first skill was declined, so its form never opened.
    offers.erase(offers.begin());
    EXPECT_EQ(screens.opened, offers);
    EXPECT_EQ(done, 1);
}

TEST_F(LevelUp, OutsideBattleASkillOfTheNewLevelTakesThePlaceOfTheEvolution) {
    const DataSkillStudy& last = DataSystem::GetEntity(Species)->SkillList.back();
    int done = 0;
    // At the last skill's level the skill alone opens; one level later the evolution comes
    // instead.
    for (const int level : {last.Level, last.Level + 1}) {
        UISystem::EntityLevel(AddMonster(Species, level), Counting(done));
        screens.CloseAll();
    }
    EXPECT_EQ(screens.opened, (std::vector<std::string>{last.Skill, "evolve"}));
    EXPECT_EQ(done, 2);
}
