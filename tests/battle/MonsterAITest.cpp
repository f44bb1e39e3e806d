/*
 * Drives monsters through the battle AI and checks the states they pass through, how long they
 * think and what an order costs them. A test fields a monster for the player, sets a dummy against
 * it, gives an order and lets game time run until the monster is idle again. Orders reach the
 * monster directly or through Side(), and it is the second way that the tests on SP and on the
 * announced line use. State checks made straight after an order rely on no time having run in
 * between.
 */
#include "battle/BattleTest.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/combat/WayFindSystem.h"

namespace {

using enum AIActionState;
using States = std::vector<AIActionState>;

class MonsterAI : public BattleTest {
protected:
    // The states that it goes through until it thinks again.
    States Follow(const EntityBase& entity) {
        // Starts with the present state, so the order has to be given before this call; otherwise
        // the list begins with whatever came earlier.
        States states{entity.AI->State()};
        RunUntil([&] {
            // Recorded before the idle check, so the state in which the monster comes to rest,
            // Think in these tests, still gets into the list. Repeats are merged: ten steps of
            // Approach give one entry.
            if (entity.AI->State() != states.back()) states.push_back(entity.AI->State());
            return entity.AIIsIdle();
        });
        return states;
    }
    static float Seconds() { return GameSystem::GameVSIndex() / GameSystem::GameVSFramesPerSecond; }
};

TEST_F(MonsterAI, LeftAloneItWandersInTheFieldAndFightsForFree) {
    EntityBase& mine = Field({Plain({"贵招"})});
    const SaveEntityPtr foe = Dummy({6, 0}).Save;
    bool hasMoved = false;
    const auto hasWon = [&] {
        // Gathered over the whole run, because by the time the foe is dead the monster may have
        // left Move again.
        hasMoved |= mine.AI->State() == Move;
        EXPECT_TRUE(WayFindSystem::IsInMoveArea(mine.PointNext));
        // Its one listed skill costs more than the 50 SP it has, so the foe must fall to attacks
        // that cost nothing.
        EXPECT_EQ(mine.Save->SPNow(), 50);
        return foe->IsDie();
    };
    EXPECT_TRUE(RunUntil(hasWon, 300));
    EXPECT_TRUE(hasMoved);
}

TEST_F(MonsterAI, TheFasterMonsterThinksSoonerButNeverInstantly) {
    // Level 100 against 100 has to take 1.05 to 1.36 seconds, against level 1 only 0.18 to 0.24.
    // The lower bound above zero is what rules out an instant thought.
    const struct {
        int foeLevel;
        float least, most;
    } cases[] = {{100, 1.05f, 1.36f}, {1, 0.18f, 0.24f}};
    for (const auto& c : cases) {
        Restart();
        EntityBase& mine = Field({Plain({}, "木桩", 100)});
        Dummy({6, 0}, Plain({}, "木桩", c.foeLevel));
        const float start = Seconds();
        RunUntil([&] { return mine.AIHasFirstThink(); });
        EXPECT_GE(Seconds() - start, c.least);
        EXPECT_LE(Seconds() - start, c.most);
    }
}

TEST_F(MonsterAI, AMeleeSkillApproachesLungesAndMayLeapBack) {
    const struct {
        const char* skill;
        States states;
        bool endsClose;
    } cases[] = {{"拳", {Approach, Cast, Lunge, Think}, true},
                 {"回马枪", {Approach, Cast, Lunge, Retreat, Think}, false}};
    for (const auto& c : cases) {
        Restart();
        EntityBase& mine = Field();
        EntityBase& foe = Dummy({6, 0});
        ASSERT_TRUE(mine.OrderSkill(c.skill));
        EXPECT_EQ(Follow(mine), c.states);
        EXPECT_GT(Lost(foe), 0);
        // The foe stands at x = 6. Past x = 4 the monster is still within two units of it along x;
        // after the leap back it has to be at 4 or less.
        EXPECT_EQ(mine.PointNext.x > 4, c.endsClose);
    }
}

TEST_F(MonsterAI, AVolleyWindsUpOnceAndTurnsToTheNextFoe) {
    EntityBase& mine = Field();
    EntityBase &first = Dummy({10, 0}), &second = Dummy({-11, 0});
    ASSERT_TRUE(mine.OrderSkill("三连发"));
    Run(0.6f);
    // At 0.6 seconds the wind-up is still going on, at 0.8 the first bullet is out, and at 1.2 all
    // three are. A wind-up for each bullet would not fit into that time.
    EXPECT_EQ(BulletSystem::BulletCount(), 0);
    Run(0.2f);
    EXPECT_EQ(BulletSystem::BulletCount(), 1);
    Kill(first);
    Run(0.4f);
    EXPECT_EQ(BulletSystem::BulletCount(), 3);
    EXPECT_TRUE(mine.AIIsIdle());
    Pin(mine);
    Run(2);
    // The first bullet went out while the first foe lived, so exactly two of the three hit the
    // second one, each reduced by its defence.
    EXPECT_EQ(Lost(second), 2 * second.Save->GetDef(static_cast<float>(mine.Save->GetSkillValue(Skill("三连发")))));
}

TEST_F(MonsterAI, OnlyAnAcceptedOrderCostsSP) {
    // An accepted order takes 10 of the 50 SP, leaving 40. The first skill needs a foe and the
    // second does not. In the last row the monster does enter Order, but nothing is cast, paid or
    // announced.
    const struct {
        const char *skill, *buff;
        bool hasFoe;
        AIActionState state;
        float spLeft;
    } cases[] = {
        {"石子", "", true, Cast, 40},
        {"调息", "", false, Cast, 40},
        {"石子", "", false, Think, 50},
        {"贵招", "", true, Think, 50},
        {"石子", "Cure=Lock=眩晕=0=1=1", true, Think, 50},
        {"石子", "Cure=Fear=恐惧=0=1=1", true, Order, 50},
    };
    for (const auto& c : cases) {
        Restart();
        EntityBase& mine = Field();
        if (c.hasFoe) Dummy({6, 0});
        mine.OrderBuff(c.buff);
        Side().OrderSkill(Skill(c.skill));
        EXPECT_EQ(mine.AI->State(), c.state) << c.skill << c.buff;
        EXPECT_EQ(mine.Save->SPNow(), c.spLeft);
        EXPECT_EQ(Shown(fmt::format("木桩，使用{}!", c.skill)), c.state == Cast);
    }
}

TEST_F(MonsterAI, APriorityShiftsTheWishToAttack) {
    for (const auto& [type, desire] : {std::pair(PlayerOrderType::Att, 2.44f), {PlayerOrderType::Def, 0.84f}}) {
        Restart();
        EntityBase& mine = Field();
        mine.Save->SPNow() = 40;
        Side().OrderOperation(type);
        // Checked before any time runs, since SP grows back while Follow waits. The order takes
        // all 40 that were left.
        EXPECT_EQ(mine.Save->SPNow(), 0);
        EXPECT_EQ(Follow(mine), (States{Order, Move, Think}));
        EXPECT_FLOAT_EQ(mine.Save->AttDesireValue(), desire);
        EXPECT_GT(mine.Save->SPNow(), 0) << "SP comes back";
    }
}

TEST_F(MonsterAI, AnOrderWhoseBuffCheckKillsIsRefused) {
    // The second monster gives the side somebody to send out after the first has died.
    const SaveEntityPtr first = Plain(), second = Plain();
    EntityBase& mine = Field({first, second});
    const SaveEntityPtr foe = Dummy({6, 0}).Save;
    mine.OrderBuff("Cure=HP=剧毒=9=1=3=2");
    Side().OrderSkill(Skill("石子"));
    // No time has run since the buff was given, so the death happens within the calls above and
    // not in a later step.
    EXPECT_TRUE(first->IsDie());
    EXPECT_FALSE(Shown("木桩，使用石子!"));
    EXPECT_EQ(AwaitSendOut().Save, second);
    Run(2);
    EXPECT_EQ(Lost(foe), 0);
}

}  // namespace
