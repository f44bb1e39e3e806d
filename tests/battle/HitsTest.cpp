/*
 * Checks what hits do once they are ordered: reach, walls, areas, buffs, talents, knock-back,
 * kills, scatter and delayed strikes. Tests call the combat system or a monster's hurt methods
 * directly, mostly without waiting for the AI, and then compare hit points, buffs, positions and
 * shown texts. Expected amounts are largely worked out from the monsters' own stats. Several tests
 * rely on a dead or departed monster's body being given to the next one.
 */
#include "battle/BattleTest.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/spawns/SpawnSystem.h"

namespace {

class Hits : public BattleTest {
protected:
    static SaveEntityPtr Gifted(const std::string& talent) {
        SaveEntityPtr monster = Plain();
        monster->SetTalent2(talent);
        return monster;
    }
    static int Damage(const SaveEntityPtr& attacker, const std::string& skill, const SaveEntityPtr& defender) {
        // Puts the attacker's skill value through the defender's defence, so that expectations
        // follow the fixture records and hold no fixed numbers.
        return defender->GetDef(static_cast<float>(attacker->GetSkillValue(Skill(skill))));
    }
    static bool Carries(const EntityBase& entity, const std::string& key) {
        return std::ranges::count(entity.Save->Buff()->ListBuff, key, &CombatBuffData::Key) > 0;
    }
};

TEST_F(Hits, ABlowLandsWithinItsReachAndKnocksBack) {
    EntityBase& mine = Field();
    // The blow reaches 1.5 but not 1.7, here on opposite sides so that neither foe shields the
    // other.
    EntityBase &near = Dummy({1.5f, 0}), &far = Dummy({-1.7f, 0});
    CombatSystem::OrderHurt(mine, Skill("拳"), near);
    CombatSystem::OrderHurt(mine, Skill("拳"), far);
    EXPECT_EQ(Lost(near), Damage(mine.Save, "拳", near.Save));
    // Pushed 1 straight away from the attacker: 1.5 becomes 2.5.
    EXPECT_EQ(near.PointNext, Vec2(2.5f, 0));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Hits, WallsTakeABlowFirst) {
    // The first wall takes part of the blow and lets the rest through; the second absorbs it all;
    // in the third case wall and foe are both out of reach.
    const struct {
        const char* wall;
        float wallAt, foeAt;
        bool isWallHurt, isFoeHurt;
    } cases[] = {{"薄板", 1.2f, 1.5f, true, true}, {"厚板", 1.2f, 1.5f, true, false}, {"薄板", 5, 8, false, false}};
    for (const auto& c : cases) {
        // A fresh battle for each case, as the last one's foe and wall would still be standing.
        Restart();
        EntityBase& mine = Field();
        EntityBase& foe = Dummy({c.foeAt, 0});
        const auto wall = CombatSystem::OrderSpawn(foe, Skill("立薄板"), c.wall, {c.wallAt, 0});
        const int before = wall->HPNow;
        CombatSystem::OrderHurt(mine, Skill("拳"), foe);
        EXPECT_EQ(wall->HPNow < before, c.isWallHurt);
        EXPECT_EQ(Lost(foe) > 0, c.isFoeHurt);
    }
}

TEST_F(Hits, OfTwoWallsTheNearerTakesTheBlowFirst) {
    EntityBase& mine = Field();
    EntityBase& foe = Dummy({1.5f, 0});
    // The farther wall is put up first, so that going by age would pick the wrong one. What the
    // near wall cannot absorb goes on to the far one and stops there.
    const auto far = CombatSystem::OrderSpawn(foe, Skill("立薄板"), "石板", {1, 0});
    const auto near = CombatSystem::OrderSpawn(foe, Skill("立薄板"), "土墙", {0.75f, 0});
    CombatSystem::OrderHurt(mine, Skill("拳"), foe);
    EXPECT_LE(near->HPNow, 0);
    EXPECT_LT(far->HPNow, 3000);
    EXPECT_EQ(Lost(foe), 0);
}

TEST_F(Hits, AnAreaSparesFriendsAndReachesAtMostTenBodies) {
    EntityBase& mine = Field();
    // One more than an area may hit, all on the same spot, so that distance cannot decide who is
    // spared.
    SaveEntityList foes(11);
    for (SaveEntityPtr& foe : foes) foe = Dummy({4, 0}).Save;
    CombatSystem::OrderAOEAttack(mine, Skill("迟雷"), {4, 0});
    EXPECT_EQ(std::ranges::count_if(foes, [](const auto& foe) { return Lost(foe) > 0; }), 10);
    // Centred on the attacker itself, which must lose nothing.
    CombatSystem::OrderAOEAttack(mine, Skill("迟雷"), {0, 0});
    EXPECT_EQ(Lost(mine), 0);
}

TEST_F(Hits, TheNumberNamesTheElementAndTheBuffBitesAtEachDecision) {
    EntityBase& mine = Pin(Field());
    EntityBase& foe = Dummy({4, 0}, Plain({}, "草人"));
    CombatSystem::OrderAttack(mine, "火弹", foe, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lost(foe) > 0; }));
    const int hit = Lost(foe);
    EXPECT_TRUE(Shown(fmt::format("克制-{}", hit)));

    Run(5);
    // A bite is a tenth of the base HP, rounded up before defence: a base of 95 gives 9.5, then
    // 10. Two bites fall within the 5 seconds, and then the buff is gone.
    const int bite = foe.Save->GetDef3(std::ceil(0.1f * static_cast<float>(foe.Save->HPBase())));
    EXPECT_EQ(Lost(foe), hit + 2 * bite);
    EXPECT_FALSE(Carries(foe, "点燃"));
}

TEST_F(Hits, TalentsAnswerTheirKindOfHit) {
    // The first talent makes the attacker bleed for "拳" but not for "石子"; the second hardens its
    // bearer for "石子" but not for "拳".
    const struct {
        const char *talent, *skill;
        bool attackerBleeds, defenderHardens;
    } cases[] = {{"倒刺", "拳", true, false},
                 {"倒刺", "石子", false, false},
                 {"硬壳", "拳", false, false},
                 {"硬壳", "石子", false, true}};
    for (const auto& c : cases) {
        Restart();
        EntityBase& mine = Field();
        EntityBase& foe = Dummy({1, 0}, Gifted(c.talent));
        // Hurts the foe directly, so that reach and flight play no part.
        foe.OrderHurtSkill(mine, Skill(c.skill));
        EXPECT_EQ(Carries(mine, "流血"), c.attackerBleeds);
        EXPECT_EQ(Carries(foe, "防御"), c.defenderHardens);
    }
}

TEST_F(Hits, LifeStealTakesItsShareOfTheHPReallyLost) {
    EntityBase& mine = Field({Gifted("吸血")});
    EntityBase& foe = Dummy({1, 0});
    mine.Save->HPNow = 10;
    foe.OrderHurtSkill(mine, Skill("火弹"));
    EXPECT_EQ(mine.Save->HPNow, 10) << "this talent leaves magic alone";
    // With 5 left the foe can lose no more than 5, however hard the blow. The attacker gains 3
    // from that, going from 10 to 13; a share of the full damage would give a different sum.
    foe.Save->HPNow = 5;
    // The result tells whether this hit killed, so the same blow on a foe already dead gives
    // false.
    EXPECT_TRUE(foe.OrderHurtSkill(mine, Skill("拳")));
    EXPECT_EQ(mine.Save->HPNow, 13);
    EXPECT_FALSE(foe.OrderHurtSkill(mine, Skill("拳"))) << "nobody dies twice";
}

TEST_F(Hits, AMercifulSkillNeverKills) {
    EntityBase& mine = Field();
    EntityBase& foe = Dummy({1, 0});
    EXPECT_FALSE(foe.OrderHurtSkill(mine, Skill("留手")));
    // Integer division: of 95 HP, 9 are left.
    EXPECT_EQ(foe.Save->HPNow, foe.Save->HP() / 10);
}

TEST_F(Hits, TooMuchKnockBackInOneSecondBreaksACast) {
    EntityBase& mine = Field();
    Dummy({8, 0});
    // This push is more than a second old when the cast begins. It must no longer count, so the
    // next push of 4 stands alone and leaves the cast going.
    mine.OrderRepel({1, 0}, 4);
    Pin(mine);
    Run(1.1f);
    // Removes the pin, which would keep the monster from casting.
    mine.Save->Buff()->Clear();

    ASSERT_TRUE(mine.OrderSkill("三连发"));
    mine.OrderRepel({1, 0}, 4);
    EXPECT_EQ(mine.AI->State(), AIActionState::Cast);
    mine.OrderRepel({1, 0}, 400);
    EXPECT_EQ(mine.AI->State(), AIActionState::Think);
    // A push of 400 would carry it far off the field, so its destination is held at the field's
    // edge.
    EXPECT_EQ(mine.PointNext.x, WayFindSystem::CombatRect().x);
}

TEST_F(Hits, KillsAreSharedWithTheBenchAndALevelUpHoldsTheGame) {
    const SaveEntityPtr fighter = Plain({}, "木桩", 5), bench = Plain();
    EntityBase& mine = Field({fighter, bench});
    Dummy({3, 0});
    Dummy({5, 0});
    CombatSystem::OrderAOEAttack(mine, 9999);
    EXPECT_GT(fighter->Level, 5);
    EXPECT_GT(fighter->StriveAtt(), 0);
    // The bench gets one share for each of the two kills, both of level 20 foes.
    EXPECT_EQ(bench->ExpShareAdd, 2 * bench->GetShareExpAdd(20));
    EXPECT_EQ(std::ranges::count(shown, "升级了!"), 1);
    // Both foes are dead, but the level-up holds the game through this first half second; victory
    // comes in the second.
    EXPECT_EQ(battle->RunToOutcome(0.5f), GameStateType::None);
    EXPECT_EQ(battle->RunToOutcome(0.5f), GameStateType::Victory);
}

TEST_F(Hits, SkillsUsedOnOneselfHealAndStrengthen) {
    EntityBase& mine = Pin(Field());
    mine.Save->HPNow = 1;
    CombatSystem::OrderCure(mine, Skill("调息"));
    // Half of Att2, rounded up: 25 gives 13, so HP goes from 1 to 14.
    EXPECT_EQ(mine.Save->HPNow, 1 + (mine.Save->Att2() + 1) / 2);

    const int attack = mine.Save->Att();
    CombatSystem::OrderBuff(mine, Skill("运气"));
    EXPECT_TRUE(Shown("攻击+"));
    Run(1.9f);
    // One and a half times the attack, rounded up: 25 gives (75 + 1) / 2 = 38. The buff still
    // holds at 1.9 seconds and is over at 2.1.
    EXPECT_EQ(mine.Save->Att(), (attack * 3 + 1) / 2);
    Run(0.2f);
    EXPECT_EQ(mine.Save->Att(), attack);
}

// A buff given again while its tip has barely begun to rise shows no second tip under the first.
TEST_F(Hits, ABuffGivenAgainAtOnceShowsOneTip) {
    EntityBase& mine = Pin(Field());
    for (int i = 0; i < 3; ++i) CombatSystem::OrderBuff(mine, Skill("运气"));
    EXPECT_EQ(std::ranges::count(shown, "攻击+"), 1);
    Run(0.5f);
    CombatSystem::OrderBuff(mine, Skill("运气"));
    EXPECT_EQ(std::ranges::count(shown, "攻击+"), 2);
}

TEST_F(Hits, APlanScattersOnceWithinItsRadiusAndTheField) {
    EntityBase& mine = Field();
    const Rect field = WayFindSystem::CombatRect();
    mine.OrderSetPosition({0, field.y});
    EntityBase& foe = Dummy({8, field.y});
    for (int shot = 0; shot < 50; ++shot) {
        const SkillCastPlan plan = SkillCastPlan::Create(mine, foe, Skill("半程抛"));
        Vec2 aim{0};
        ASSERT_TRUE(plan.TryGetScatterTargetPoint(aim));
        // This skill aims halfway to its target, so strays are measured from (4, field.y), with a
        // radius of 2. Repeated plans cover the random draw.
        EXPECT_LE(glm::distance(aim, Vec2(4, field.y)), 2);
        // The target stands on the lower edge, so an offset below zero would aim off the field.
        EXPECT_GE(plan.TargetOffset.y, -0.001f);
    }
    const SkillCastPlan plan = SkillCastPlan::Create(mine, foe, Skill("半程抛"));
    // The next monster takes over the dead one's body, so a plan that looked at the body alone
    // would still find a target.
    Kill(foe);
    Dummy({2, 0});
    Vec2 aim{0};
    EXPECT_FALSE(plan.TryGetBaseTargetPoint(aim)) << "the body's next monster is not its target";
}

// The target lies on the field's lower edge, so about half the strays fall off the field: each is drawn once and comes
// down on the edge.
TEST_F(Hits, AnUnplannedShotThatStraysOffTheFieldLandsOnItsEdge) {
    for (const char* skill : {"散点", "散抛"}) {
        SCOPED_TRACE(skill);
        Restart();
        EntityBase& mine = Pin(Field());
        const float edge = WayFindSystem::CombatRect().y;
        mine.OrderSetPosition({0, edge});
        EntityBase& foe = Pin(Dummy({8, edge}));
        for (int shot = 0; shot < 40; ++shot) {
            // Point skills and flying ones are ordered through different calls, yet must scatter
            // alike.
            if (Skill(skill).TypeCreate() == DataSkillCreateType::Point) {
                CombatSystem::OrderPointAttack(mine, Skill(skill), foe, nullptr);
            } else {
                CombatSystem::OrderAttack(mine, Skill(skill), foe, nullptr);
            }
        }
        ASSERT_TRUE(RunUntil([] { return BulletSystem::BulletCount() == 0; }));

        const auto& landings = SpawnSystem::GetSpawns();
        ASSERT_EQ(landings.size(), 40u);
        int onEdge = 0;
        for (const auto& landing : landings) {
            EXPECT_LE(glm::distance(landing->Position(), Vec2(4, edge)), 2.001f);
            EXPECT_GE(landing->Position().y, edge);
            // Exact equality is meant: a stray is moved onto the edge value itself. The comparison
            // adds 1 when true.
            onEdge += landing->Position().y == edge;
        }
        // About 20 of the 40 are expected there, so 10 leaves room for chance. Drawing strays
        // again until they fell inside would put hardly one exactly on the edge.
        EXPECT_GT(onEdge, 10);
    }
}

TEST_F(Hits, APointSkillMissesBeyondItsRangeButStillPlacesASpawn) {
    EntityBase& mine = Field();
    EntityBase &near = Dummy({-5, 0}), &far = Dummy({7, 0});
    CombatSystem::OrderPointAttack(mine, Skill("点穴"), near, nullptr);
    CombatSystem::OrderPointAttack(mine, Skill("点穴"), far, nullptr);
    EXPECT_GT(Lost(near), 0);
    CombatSystem::OrderPointAttack(mine, Skill("立薄板"), far, nullptr);
    // Aimed at a foe 7 away, the spawn comes down at 3.5 on the line towards it, and the foe is
    // unhurt.
    EXPECT_EQ(SpawnSystem::GetSpawns().at(0)->Position(), Vec2(3.5f, 0));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Hits, AWarnedHitLandsLateOnTheMarkedSpotUnlessItsCasterIsGone) {
    EntityBase& mine = Pin(Field());
    EntityBase &target = Dummy({6, 0}), &bystander = Dummy({-6, 0});
    CombatSystem::OrderPointAttack(mine, Skill("迟雷"), target, nullptr);
    // The two swap places after the spot at (6, 0) has been marked, so the hit must find the
    // bystander there and not follow its target.
    target.OrderSetPosition({-6, 0});
    bystander.OrderSetPosition({6, 0});
    Run(1.4f);
    EXPECT_EQ(Lost(bystander), 0);
    Run(0.2f);
    EXPECT_GT(Lost(bystander), 0);
    EXPECT_EQ(Lost(target), 0);

    CombatSystem::OrderPointAttack(target, Skill("迟雷"), mine, nullptr);
    Kill(target);
    // The caster's body is alive again with another monster in it, which must not pass for the
    // caster.
    ASSERT_EQ(&Dummy({-6, 0}), &target) << "the body is reused";
    Run(2);
    EXPECT_EQ(Lost(mine), 0);
}

TEST_F(Hits, ABulletKeepsItsSideAndPowerWhenItsOwnersBodyChangesSides) {
    const SaveEntityPtr second = Plain({}, "木桩", 5), shooter = Plain({}, "木桩", 30);
    EntityBase& first = Pin(Field({Plain(), second}));
    first.OrderSetPosition(Vec2(-6, -1));
    Kill(first);
    EntityBase& foe = Dummy({11, -1}, shooter);
    ASSERT_EQ(&foe, &first);
    // The shot has 17 to fly, from 11 to -6, which gives the body time to change hands while it is
    // in the air.
    CombatSystem::OrderAttack(foe, Skill("石子"), nullptr, foe.Position(), {-6, -1}, 180);
    foe.OrderExit();

    ASSERT_EQ(&Pin(AwaitSendOut()), &foe);
    Run(2);
    // The damage is that of the level 30 shooter, though its body now holds the level 5 victim. It
    // is capped at the victim's HP, since no more can be lost.
    EXPECT_EQ(Lost(second), std::min(Damage(shooter, "石子", second), second->HP()));
}

}  // namespace
