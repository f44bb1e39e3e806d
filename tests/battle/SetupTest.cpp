/*
 * Checks what a battle contains once it has been started from a stage, an arena or a realm, and
 * when it counts as won or lost. The party is set before the start, and settings such as the
 * difficulty or the use of items go into GlobalCache before it too. Wild foes are then read as
 * bodies on the field, a trainer's team as the saved monsters of SceneControl, which come out one
 * after another. The last test leaves the set-up aside and covers the grid on which monsters
 * stand.
 */
#include "battle/BattleTest.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/scene/SceneCombatControl.h"
#include "battle/scene/SceneControl.h"

namespace {

class BattleSetup : public BattleTest {
protected:
    static EnemySystem::Entities Foes() { return EnemySystem::GetEntitys(EntityTeamType::TeamA); }
    // Goes through the current instance on each call, so it needs a started battle and follows the
    // new one after a Restart.
    static AICombatPlayer& Opponent() { return *SceneControl::instance->CC->AI; }
};

TEST_F(BattleSetup, WildGroupsComeInThreeKindsOnCellsOfTheirOwn) {
    std::set<std::pair<int, int>> sizesAndLevels;
    // The kind depends on the seed, so seeds are tried until three different pairs of size and
    // level have turned up, with 300 as the limit.
    for (int seed = 0; seed < 300 && sizesAndLevels.size() < 3; ++seed) {
        Restart(seed);
        battle->SetParty({Plain()});
        battle->StartStage("练武场", "草丛");
        ASSERT_FALSE(Side().Entity()) << "the player's gourd is still in the air";

        WayFindSystem::Cells cells;
        bool hasRareOne = false;
        for (const auto& foe : Foes()) {
            cells.insert(WayFindSystem::ToGrid(foe->PointNext));
            hasRareOne |= foe->Save->IsStar() || foe->Save->IsBoss();
            EXPECT_GT(foe->PointNext.x, 0);
            EXPECT_FALSE(foe->Save->IsMaster());
        }
        // A set drops duplicates, so two foes on one cell would make it smaller than the group.
        EXPECT_EQ(cells.size(), Foes().size());
        // The battle pauses at the start exactly when the group holds a star or a boss.
        EXPECT_EQ(isPaused, hasRareOne);
        sizesAndLevels.emplace(Foes().size(), Foes().front()->Save->Level);
    }
    // Ordinary, terrible (1.2 times the level, rounded up) and big (three times the number, but at most five).
    EXPECT_EQ(sizesAndLevels, (std::set<std::pair<int, int>>{{2, 11}, {2, 14}, {5, 11}}));
}

TEST_F(BattleSetup, ATrainersTeamAndCuresFollowTheDifficulty) {
    // The levels are 7, 10 and 16 times 1, 1.2 and 2, where 8.4 becomes 8 and 19.2 becomes 19. The
    // number of cures is 3 plus the difficulty.
    const struct {
        int difficulty;
        std::vector<int> levels;
        int cures;
    } cases[] = {{0, {7, 10, 16}, 3}, {1, {8, 12, 19}, 4}, {3, {14, 20, 32}, 6}};
    for (const auto& c : cases) {
        Restart();
        GlobalCache::LevelNPC = c.difficulty;
        battle->SetParty({Plain()});
        battle->StartStage("练武场", "师傅");

        std::vector<int> levels;
        for (const SaveEntityPtr& monster : SceneControl::EntitysNPC()) {
            levels.push_back(monster->Level);
            EXPECT_TRUE(monster->IsMaster());
            EXPECT_EQ(std::tuple(monster->SP, monster->StriveAtt(), Lost(monster)), std::tuple(80, 20, 0));
        }
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(Opponent().Items().at(0)->ID, "大治疗瓶");
        EXPECT_EQ(Opponent().Items().at(0)->Number, c.cures);
    }
}

TEST_F(BattleSetup, ATrainerIsBeatenOnlyWithTheLastMonster) {
    battle->SetParty({Plain()});
    battle->StartStage("练武场", "师傅");
    for (const SaveEntityPtr& monster : SceneControl::EntitysNPC()) {
        // Looked at before every kill, so the outcome is still open when only the last monster is
        // left.
        EXPECT_EQ(battle->Outcome(), GameStateType::None);
        // The next monster needs time to come out; until then there is no body to compare or to
        // kill.
        ASSERT_TRUE(RunUntil([] { return Opponent().IsComplete(); }));
        EXPECT_EQ(Opponent().Entity()->Save, monster);
        Kill(*Opponent().Entity());
    }
    EXPECT_EQ(battle->Outcome(), GameStateType::Victory);
}

TEST_F(BattleSetup, AnAutomaticArenaBattlePlaysItselfForNoExperience) {
    for (const bool allowsItems : {true, false}) {
        Restart();
        GlobalCache::Data().Pvp_CanUseItem = allowsItems;
        // Twenty levels of advantage make the victory a matter of course, even against two.
        const SaveEntityPtr strong = Plain({"拳"}, "木桩", 30), weak = Plain({"石子"}, "木桩", 10);
        battle->StartArena({strong}, {weak, Plain({"拳"}, "木桩", 10)}, true);
        EXPECT_TRUE(Side().IsPlayerAI());
        // The flag is compared with a count: one kind of item on each side if items are allowed,
        // none otherwise.
        EXPECT_EQ(Side().Items().size(), allowsItems);
        EXPECT_EQ(Opponent().Items().size(), allowsItems);

        EXPECT_EQ(battle->RunToOutcome(300), GameStateType::Victory);
        EXPECT_TRUE(weak->IsMaster());
        EXPECT_EQ(strong->Exp, 0);
    }
}

TEST_F(BattleSetup, ARealmGroupFollowsThePartysLevel) {
    battle->SetParty({Plain({}, "木桩", 60)});
    battle->StartRealm("幻境", "头层");
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(Foes().size(), 5);
    EXPECT_EQ(Foes().front()->Save->Level, GlobalCache::DataSceret.GetLevel(3));
    EXPECT_FALSE(isPaused);
}

TEST_F(BattleSetup, AMutualKnockOutIsADefeat) {
    EntityBase& mine = Field();
    Kill(Dummy({3, 0}));
    EXPECT_EQ(battle->Outcome(), GameStateType::Victory);
    Kill(mine);
    // The outcome is not fixed by the first knock-out. With no time run in between, the victory
    // turns into a defeat as soon as the player's last monster falls too.
    EXPECT_EQ(battle->Outcome(), GameStateType::Defeated);
}

TEST_F(BattleSetup, MonstersCoverCellsAndReservationsLastOneStep) {
    Pin(Field());
    Run(0.1f);
    EXPECT_EQ(WayFindSystem::BlockGrids().size(), 13);

    // The second ring is the first with a free cell, and it begins at its lower left corner.
    EXPECT_EQ(WayFindSystem::GetMove(Vec2(0.5f, 0.5f), 3, true), Vec2(-1, -1) * 2.0f);
    // The same request gets another cell, because the first call, with true as its last argument,
    // reserved (-2, -2).
    EXPECT_EQ(WayFindSystem::GetMove(Vec2(0.5f, 0.5f), 3, true), Vec2(-2, 2));
    // Starts at a value that cannot be the answer, so it shows that a failed search still writes
    // the point.
    Vec2 point{9};
    EXPECT_FALSE(WayFindSystem::TryGetMove(Vec2(0.5f, 0.5f), 1, point, true));
    EXPECT_EQ(point, Vec2(0, 0));
    Run(0.1f);
    // One run later the reservation is gone and the cell can be used again.
    EXPECT_TRUE(WayFindSystem::IsStandable(Vec2(-2, -2)));

    const Rect field = WayFindSystem::CombatRect();
    EXPECT_EQ(WayFindSystem::GetMove(Vec2(99, -99), 0, false), Vec2(field.Max().x, field.y));
    // One area lies over the monster, one reaches across the right edge of the field and one is
    // far off at (50, 50). Each must still yield a cell to stand on.
    for (const Rect area : {Rect{-3, -3, 6, 6}, Rect{field.Max().x - 2, 0, 9, 9}, Rect{50, 50, 2, 2}}) {
        EXPECT_TRUE(WayFindSystem::IsStandable(WayFindSystem::GetMove(area, false)));
    }
}

}  // namespace
