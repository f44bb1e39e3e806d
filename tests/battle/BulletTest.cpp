/*
 * Fires bullets from a pinned shooter at the origin and checks how they fly, turn, hit and end. A
 * typical test places foes or obstacles, fires, runs until no bullet is left and compares lost hit
 * points, obstacle points or spawn counts. Others step frame by frame to watch headings and
 * trails. Cases that share a battle clear away their bullets, foes and walls where these would
 * disturb the next one.
 */
#include "battle/BattleTest.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/effects/CombatFxBullet.h"
#include "battle/spawns/SpawnSystem.h"
#include "engine/scene/World.h"
#include "frame/GameSystem.h"

namespace {

class Bullets : public BattleTest {
protected:
    // From the origin, where the shooter stands.
    Ref<EntityBulletBase> Fire(const std::string& skill, const Fighter& target = {}, float heading = 0) {
        // Headings are in degrees, anticlockwise from the positive x axis; the aim point (10, 0)
        // lies straight along heading 0.
        CombatSystem::OrderAttack(shooter, Skill(skill), target, {0, 0}, {10, 0}, heading);
        // Nothing ties this lookup to the shot just fired, so a test that needs its own bullet
        // must first let earlier ones end or recycle them.
        return engine::World::Find<EntityBulletBase>();
    }

    bool RunOut() {
        // Gives false if bullets are still flying at RunUntil's default limit of 20 seconds, so
        // the callers assert the result.
        return RunUntil([] { return BulletSystem::BulletCount() == 0; });
    }

    // Touches count only a moment after a spawn has been placed.
    Ref<EntitySpawn> Obstacle(const Fighter& owner, const std::string& id, Vec2 point) {
        const Ref<EntitySpawn> spawn = SpawnSystem::OrderSpawn(owner, Skill("火种"), id, point);
        Run(0.3f);
        return spawn;
    }

    void SetUp() override {
        // Pinned, so that it makes no moves or shots of its own that would upset positions and
        // counts.
        shooter = Pin(Field());
        GameSystem::SetGameSpeed(1);
    }

    Fighter shooter;
};

TEST_F(Bullets, HitTheFirstFoeInTheWayAndSpareTheirOwnSide) {
    EntityBase &near = Dummy({4, 0}), &far = Dummy({8, 0});
    Fire("直弹");
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(near), 0);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(Lost(shooter.Save()), 0);
}

TEST_F(Bullets, GatherSpeedFromRest) {
    const auto bullet = Fire("慢起弹");
    Run(1);
    // The shot began at the origin, so x is the distance flown in its first second.
    EXPECT_NEAR(bullet->Position().x, 2.5f, 0.2f);
}

TEST_F(Bullets, EndAtTheirRangeAndLeaveTheirTrailToFade) {
    EntityBase& beyond = Dummy({12, 0});
    Fire("直弹");
    ASSERT_TRUE(RunOut());
    EXPECT_EQ(Lost(beyond), 0);
    // No bullet is left, yet its trail is still found; a second later that is gone as well.
    EXPECT_TRUE(engine::World::Find<CombatFxBullet>());
    Run(1);
    EXPECT_FALSE(engine::World::Find<CombatFxBullet>());
}

TEST_F(Bullets, OnlyGuidedOnesTurnTowardsTheirTarget) {
    EntityBase& foe = Dummy({8, 0});
    // Heading 90 points up while the foe is to the right. The plain shot keeps its course and
    // misses; the guided one has to turn a quarter circle to hit.
    Fire("直弹", foe, 90);
    ASSERT_TRUE(RunOut());
    EXPECT_EQ(Lost(foe), 0);
    Fire("追魂弹", foe, 90);
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(foe), 0);
}

// Facing straight away from its foe, a homing shot turns the positive way round, whichever way it was launched.
TEST_F(Bullets, TurnAnticlockwiseWhenTheirFoeIsRightBehind) {
    // A launch heading is first brought into one turn, then grows by a step's 7.2 degrees: -180 is
    // kept as 180 and becomes 187.2, and 90 with the foe straight below becomes 97.2. Turning the
    // other way would give 82.8.
    const struct {
        float heading;
        Vec2 foe;
        float turned;
    } launches[] = {
        {-180, {8, 0}, 187.2f}, {180, {8, 0}, 187.2f}, {270, {0, 8}, 277.2f}, {90, {0, -8}, 97.2f}, {0, {-8, 0}, 7.2f}};
    for (const auto& launch : launches) {
        EntityBase& foe = Dummy(launch.foe);
        const auto bullet = Fire("追魂弹", foe, launch.heading);
        const float launched = bullet->GetNode().Rotation();
        // A frame holds at most one game step: the first change is one step's turn.
        for (int frame = 0; frame < 3 && bullet->GetNode().Rotation() == launched; ++frame) battle->Step();
        EXPECT_NEAR(bullet->GetNode().Rotation(), launch.turned, 1e-3f) << launch.heading;
        // Both are removed so that the next round finds its own bullet and has a single foe.
        bullet->Recycle();
        foe.OrderExit();
    }
}

// Several steps a frame, each turning the bullet: its trail must still face the way it flies and keep up with it. An
// arc's heading is worked out after its trail has followed, so there the trail is a step's turn behind.
TEST_F(Bullets, TrailsTurnWithTheirBulletsAndKeepUp) {
    GameSystem::SetGameSpeed(4);
    // The second value is how many degrees the trail may lag: practically none for the first
    // skill, up to 2 for the arc.
    for (const auto& [skill, behind] : {std::pair{"追魂弹", 1e-3f}, {"追魂抛", 2.0f}}) {
        EntityBase& foe = Dummy({6, 6});
        const auto bullet = Fire(skill, foe, -90);
        const auto trail = engine::World::Find<CombatFxBullet>();
        ASSERT_TRUE(bullet && trail) << skill;
        float turned = 0;
        for (int frame = 0; frame < 30 && bullet->IsControl; ++frame) {
            const float heading = bullet->GetNode().Rotation();
            Run(1 / 60.0f);
            // The bullet may have ended within the frame just run, and then its rotation and
            // position say nothing about flight.
            if (!bullet->IsControl) break;
            // DeltaAngle takes the short way round, so going from 359 to 1 counts as 2 degrees and
            // not 358.
            turned += std::abs(engine::DeltaAngle(heading, bullet->GetNode().Rotation()));
            EXPECT_NEAR(engine::DeltaAngle(trail->GetNode().Rotation(), bullet->GetNode().Rotation()), 0, behind)
                << skill;
            EXPECT_LT(glm::distance(trail->GetNode().Position(), bullet->Position()), 2) << skill;
        }
        // Without a real turn the comparisons above would hold even for a trail that never turned.
        EXPECT_GT(turned, 10) << skill;
        ASSERT_TRUE(RunOut());
        // Lets the old trail fade, or the next round's lookup could find it in place of the new
        // one.
        Run(1);
    }
}

TEST_F(Bullets, AnAreaCatchesThoseBesideTheOneThatWasHit) {
    EntityBase &struck = Dummy({5, 0}), &beside = Dummy({5, 3}), &away = Dummy({11, 0});
    Fire("开花弹");
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(struck), 0);
    // The one standing 3 to the side loses exactly as much as the one struck, so the area's damage
    // does not fall off there; 6 behind is out of reach.
    EXPECT_EQ(Lost(beside), Lost(struck));
    EXPECT_EQ(Lost(away), 0);
}

TEST_F(Bullets, AShellPassesMonstersAndWallsAndBurstsAtItsRange) {
    EntityBase &passed = Dummy({3, 0}), &struck = Dummy({8, 0});
    // The wall belongs to the foe, because a wall of the shooter's own side would be passed in any
    // case and prove nothing.
    const auto wall = Obstacle(struck, "土墙", {5.5f, 0});
    Fire("越顶弹");
    ASSERT_TRUE(RunOut());
    EXPECT_EQ(Lost(passed), 0);
    EXPECT_EQ(wall->HPNow, 100);
    EXPECT_GT(Lost(struck), 0);
}

TEST_F(Bullets, ADelayedShellLiesStillBeforeItBursts) {
    EntityBase& foe = Dummy({6, 0});
    const auto shell = Fire("延时弹");
    Run(1.3f);
    // The shell rests about 1 short of the foe, so it is the burst, between 1.3 and 1.7 seconds,
    // that hurts it.
    EXPECT_NEAR(shell->Position().x, 5, 0.3f);
    EXPECT_EQ(Lost(foe), 0);
    Run(0.4f);
    EXPECT_GT(Lost(foe), 0);
}

TEST_F(Bullets, APiercingOneHurtsAllAlongItsWayAndLeavesOneSpawn) {
    EntityBase &first = Dummy({4, 0}), &second = Dummy({8, 0});
    Fire("贯穿弹");
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(first), 0);
    EXPECT_GT(Lost(second), 0);
    // Two foes were hit, yet there is one spawn and not one for each hit.
    EXPECT_EQ(SpawnSystem::SpawnCount(), 1);
}

TEST_F(Bullets, ScatterTheirSecondariesAndLeaveTheirSpawnUnlessIntercepted) {
    EntityBase& foe = Dummy({-8, 3});
    const auto wall = Obstacle(foe, "土墙", {4, 0});
    Fire("母弹", foe);
    ASSERT_TRUE(RunOut());
    Run(0.1f);
    EXPECT_EQ(BulletSystem::BulletCount(), 0);
    // The one spawn counted is the wall itself: the intercepted shot left neither a spawn nor
    // secondaries.
    EXPECT_EQ(SpawnSystem::SpawnCount(), 1);

    // The wall has to go first, or the count of 1 awaited below would be met at once.
    wall->Recycle();
    Fire("母弹", foe);
    ASSERT_TRUE(RunUntil([] { return SpawnSystem::SpawnCount() == 1; }));
    Run(0.1f);
    EXPECT_EQ(BulletSystem::BulletCount(), 4);
}

TEST_F(Bullets, ALobArcsToItsPointAndLeavesItsSpawnWhereItEnds) {
    const auto lob = Fire("抛弹");
    Run(0.5f);
    EXPECT_NEAR(lob->Position().y, 1.5f, 0.05f);
    ASSERT_TRUE(RunOut());
    EXPECT_EQ(SpawnSystem::GetSpawns().at(0)->Position(), Vec2(10, 0));

    // This foe stands in the arc's path, so the second lob ends on touching it, at about 3.8 and
    // not at 10. The first lob's spawn is still at index 0, which puts the new one at 1.
    Dummy({5, 1.5f});
    Fire("抛弹");
    ASSERT_TRUE(RunOut());
    EXPECT_NEAR(SpawnSystem::GetSpawns().at(1)->Position().x, 3.8f, 0.4f);
}

TEST_F(Bullets, KeepTheirHeadingWithinOneTurn) {
    // Headings are kept from 0 up to but not including 360: -90 becomes 270, 450 becomes 90. For
    // -1e-6 adding 360 rounds to exactly 360 in a float, which must still come out as 0.
    const struct { float heading, kept; } launches[] = {{-90, 270}, {450, 90}, {360, 0}, {-720, 0}, {-1e-6f, 0}};
    for (const auto& launch : launches) {
        const auto bullet = Fire("直弹", {}, launch.heading);
        EXPECT_FLOAT_EQ(bullet->GetNode().Rotation(), launch.kept) << launch.heading;
        bullet->Recycle();
    }

    // A homing shot turns clockwise through 0 on its way down to its foe; a lob heads down as it falls.
    for (const char* skill : {"追魂弹", "抛弹"}) {
        const auto bullet = Fire(skill, Dummy({4, -4}), 10);
        float lowest = 360, highest = 0;
        while (bullet->IsControl) {
            battle->Step();
            lowest = std::min(lowest, bullet->GetNode().Rotation());
            highest = std::max(highest, bullet->GetNode().Rotation());
        }
        EXPECT_GE(lowest, 0) << skill;
        // Starting at 10, only a heading that went below 0 and wrapped round can exceed 270.
        EXPECT_GT(highest, 270) << skill;
        EXPECT_LT(highest, 360) << skill;
    }
}

TEST_F(Bullets, ALobAtItsOwnStartStillEnds) {
    // Start and aim point are the same, a flight of no length, which must end promptly and not
    // stay in the air.
    CombatSystem::OrderAttack(shooter, Skill("抛弹"), {}, {0, 0}, {0, 0}, 0);
    Run(0.1f);
    EXPECT_EQ(BulletSystem::BulletCount(), 0);
}

TEST_F(Bullets, GuidedLobsAndFallingShotsFindTheirTarget) {
    for (const char* skill : {"追魂抛", "流星"}) {
        EntityBase& foe = Dummy({6, -3});
        CombatSystem::OrderAttack(*shooter.Body(), Skill(skill), foe, nullptr);
        // The guided shot's target moves after the launch, so a hit shows that the shot followed
        // it; the other one's foe stays put.
        if (Skill(skill).Guided() > 0) foe.OrderSetPosition({10, 2});
        ASSERT_TRUE(RunOut());
        EXPECT_GT(Lost(foe), 0) << skill;
        foe.OrderExit();
    }
}

TEST_F(Bullets, KeepTheirSideWhenTheirOwnersBodyIsReused) {
    EntityBase& owner = Dummy({10, 0});
    CombatSystem::OrderAttack(owner, Skill("直弹"), shooter, nullptr);
    Kill(owner);
    EntityBase& heir = Dummy({5, 0});
    // The test depends on the body being reused. Changing the heir to TeamA makes it a foe of the
    // shot, which must go by the side it was fired from and not by its owner's present one.
    ASSERT_EQ(&heir, &owner);
    heir.TeamType = EntityTeamType::TeamA;
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(heir), 0);
    heir.TeamType = EntityTeamType::TeamB;
}

TEST_F(Bullets, TradeHitPointsWithWallsAtAnySpeed) {
    // A "土墙" starts with 100. The first two shots take 30 from it and stop there, leaving 70; the
    // third brings it to 0 and flies on to the foe at 8. The last case does the same to a weaker
    // obstacle with the first shot.
    const struct {
        const char *skill, *obstacle;
        int hpLeft;
        bool reachesFoe;
    } cases[] = {
        {"直弹", "土墙", 70, false},
        {"疾弹", "土墙", 70, false},
        {"重弹", "土墙", 0, true},
        {"直弹", "哑雷", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + c.obstacle);
        EntityBase& foe = Dummy({8, 0});
        const auto obstacle = Obstacle(foe, c.obstacle, {6, 0});
        Fire(c.skill);
        ASSERT_TRUE(RunOut());
        EXPECT_EQ(obstacle->HPNow, c.hpLeft);
        EXPECT_EQ(Lost(foe) > 0, c.reachesFoe);
        obstacle->Recycle();
        foe.OrderExit();
    }
}

// Both walls lie within the bullet's second step; the farther one was put up first.
TEST_F(Bullets, MeetTheNearerOfTwoWallsFirstWithinOneStep) {
    EntityBase& foe = Dummy({10, 0});
    const auto far = Obstacle(foe, "土墙", {7.5f, 0}), near = Obstacle(foe, "土墙", {5.5f, 0});
    Fire("疾弹");
    ASSERT_TRUE(RunOut());
    // The near wall takes the 30 and stops the shot. Going by the order they were put up would
    // leave 70 on the far one.
    EXPECT_EQ(near->HPNow, 70);
    EXPECT_EQ(far->HPNow, 100);
}

TEST_F(Bullets, PassTheirOwnSidesWallsAndEveryTotem) {
    EntityBase& foe = Dummy({9, 0});
    // The totem is the foe's, so it is passed for its kind and not for its side.
    const auto wall = Obstacle(shooter, "土墙", {3, 0}), totem = Obstacle(foe, "界碑", {6, 0});
    Fire("直弹");
    ASSERT_TRUE(RunOut());
    EXPECT_GT(Lost(foe), 0);
    EXPECT_EQ(wall->HPNow, 100);
    EXPECT_TRUE(totem->IsActive());
}

}  // namespace
