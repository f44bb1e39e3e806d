/*
 * Places walls, totems and mines on the field and checks how they wear down, whom they reach and
 * what sets them off. Each is made from a record, named by its id, together with a skill of the
 * owner that lends it its effect. Time then runs in short stretches that end just before and just
 * after the moment of interest. The owner is fielded and pinned before every test, so the losses
 * measured come from the spawns.
 */
#include "battle/BattleTest.h"
#include "battle/spawns/SpawnSystem.h"

namespace {

class Spawns : public BattleTest {
protected:
    // The result is empty if there is no record with that id.
    Ref<EntitySpawn> Place(const std::string& id, Vec2 point, const std::string& skill = "火种") {
        return SpawnSystem::OrderSpawn(owner, Skill(skill), id, point);
    }

    void SetUp() override {
        owner = Pin(Field());
        GameSystem::SetGameSpeed(1);
    }

    Fighter owner;
};

TEST_F(Spawns, StayOnTheFieldAndNeedARecord) {
    EXPECT_EQ(Place("界碑", {99, 0})->Position(), CombatSystem::GetMapPoint({99, 0}));
    EXPECT_FALSE(Place("没有的东西", {0, 0}));
}

TEST_F(Spawns, WearDownOverTheirLife) {
    const auto wall = Place("朽墙", {5, 0});
    Run(2);
    EXPECT_NEAR(wall->HPNow, 60, 1);
    // About 60 HP are left after two seconds, which fits a loss of 20 a second from 100. Taking 40
    // more leaves about 20, or one second of life: still there after 0.9, gone after 1.1.
    wall->OrderHurt(40, DataAttackType::Real, "");
    Run(0.9f);
    EXPECT_TRUE(wall->IsActive());
    Run(0.2f);
    EXPECT_EQ(SpawnSystem::SpawnCount(), 0);
}

TEST_F(Spawns, ATotemStrikesFoesInReachAsOftenAsItsCountAndByElement) {
    EntityBase &inside = Dummy({3, 0}), &plant = Dummy({0, 2}, Plain({}, "草人")), &outside = Dummy({9, 0});
    Place("火柱", {1, 0});
    Run(0.9f);
    EXPECT_EQ(Lost(inside), 0);
    Run(0.2f);
    // The first strike falls between 0.9 and 1.1 seconds. It serves as the measure for the rest,
    // as three strikes must add up to exactly three times as much.
    const int once = Lost(inside);
    EXPECT_GT(once, 0);
    EXPECT_GT(Lost(plant), once);
    Run(4);
    EXPECT_EQ(Lost(inside), 3 * once);
    EXPECT_EQ(Lost(outside) + Lost(owner.Save()), 0);
    EXPECT_EQ(SpawnSystem::SpawnCount(), 0);
}

TEST_F(Spawns, TheSkillDecidesWhetherATotemHealsOrStrengthensItsOwnSide) {
    const SaveEntityPtr own = owner.Save(), foe = Dummy({2, 0}).Save;
    // Both start at half health, so healing the wrong side would show as well.
    own->HPNow = foe->HPNow = 50;
    const int attack = own->Att();

    const auto spring = Place("泉柱", {0, 0}, "泉眼");
    Run(1.1f);
    EXPECT_GT(own->HPNow, 50);
    EXPECT_EQ(own->Att(), attack);

    // Removed before the next one is placed, or its healing would go on beside the strengthening.
    spring->Recycle();
    Place("泉柱", {0, 0}, "鼓点");
    Run(1.1f);
    EXPECT_GT(own->Att(), attack);
    EXPECT_EQ(foe->Att(), attack);
    EXPECT_EQ(foe->HPNow, 50);
}

TEST_F(Spawns, OneWithoutPowerStillGivesItsBuffToEverySideItTargets) {
    const SaveEntityPtr foe = Dummy({2, 0}).Save;
    const int defence = foe->Def();
    Place("乱柱", {1, 0});
    Run(1.1f);
    EXPECT_LT(foe->Def(), defence);
    // The owner loses defence too, since this totem targets both sides. Both monsters begin with
    // the same value, so one number serves for the comparison.
    EXPECT_LT(owner.Save()->Def(), defence);
    EXPECT_EQ(Lost(foe), 0);
}

TEST_F(Spawns, AMineWaitsForAFoeAndCreditsTheKill) {
    const auto mine = Place("地雷", {0.5f, 0});
    EntityBase& foe = Dummy({8, 0});
    // Kept apart from the body, which may be gone once the foe has died.
    const SaveEntityPtr victim = foe.Save;
    victim->HPNow = 1;
    Run(1);
    ASSERT_TRUE(mine->IsActive());
    foe.OrderSetPosition({2, 0});
    Run(0.1f);
    EXPECT_FALSE(mine->IsActive());
    EXPECT_EQ(victim->HPNow, 0);
    EXPECT_GT(owner.Save()->ExpAdd, 0);
}

TEST_F(Spawns, AMineLaidUnderAFoeGoesOffOnceItIsArmed) {
    EntityBase& foe = Dummy({6, 0});
    Place("地雷", {6, 0});
    Run(0.15f);
    // The mine is not armed yet at 0.15 seconds, though the foe stands right on it. The owner
    // steps close at 0.19, and by 0.29 it must have gone off against the foe alone.
    EXPECT_EQ(Lost(foe), 0);
    // Its own side brushing past at that very moment changes nothing.
    Run(0.04f);
    owner.Body()->OrderSetPosition({5, 0});
    Run(0.1f);
    EXPECT_GT(Lost(foe), 0);
    EXPECT_EQ(Lost(owner.Save()), 0);
}

TEST_F(Spawns, AWallStopsAWalkerOnlyIfItOutlastsThePush) {
    // The push costs a wall 70 HP. The first has 100, keeps 30 and holds; the second has less,
    // ends at 0 and lets the walker through.
    const struct {
        const char* wall;
        int hpLeft;
        bool isStopped;
    } cases[] = {{"土墙", 30, true}, {"纸墙", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        const auto wall = Place(c.wall, {6, 0});
        Run(0.3f);
        EntityBase& walker = Dummy({8, 0});
        walker.OrderMove({3, 0});
        // Read after the first 0.3 seconds, so that only a later loss ends the wait below.
        const int full = wall->HPNow;
        ASSERT_TRUE(RunUntil([&] { return wall->HPNow < full; }));
        EXPECT_EQ(wall->HPNow, c.hpLeft);
        EXPECT_EQ(walker.IsMove(), !c.isStopped);
        // There is no Restart between the cases, because the owner from SetUp is still needed.
        // Wall and walker are therefore cleared away by hand.
        wall->Recycle();
        walker.OrderExit();
    }
    EXPECT_TRUE(Shown("阻挡-70"));
}

TEST_F(Spawns, AWallThatBurstsWhenBrokenHurtsThoseAgainstIt) {
    EntityBase& foe = Dummy({7, 0});
    const auto wall = Place("刺墙", {6, 0});
    // 99 damage leaves the wall standing and harms nobody; the one point more that breaks it sets
    // off the burst.
    EXPECT_FALSE(wall->OrderHurt(99, DataAttackType::Real, ""));
    EXPECT_EQ(Lost(foe), 0);
    EXPECT_TRUE(wall->OrderHurt(1, DataAttackType::Real, ""));
    EXPECT_GT(Lost(foe), 0);
}

}  // namespace
