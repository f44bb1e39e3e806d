/*
 * Covers what the two sides do around the fight: giving orders, recalling and replacing monsters,
 * throwing cures and catching foes with gourds. The player's orders go through Side(), while the
 * computer decides for itself as time runs. Results are read from the saved monsters, which
 * outlast their bodies on the field, from the bag and box in GlobalCache::Data(), and from the
 * lines shown to the player. Recalls and gourds take game time, so most effects are checked after
 * a wait.
 */
#include "battle/BattleTest.h"
#include "battle/scene/SceneCombatControl.h"
#include "battle/scene/SceneControl.h"

namespace {

class Sides : public BattleTest {
protected:
    // Puts the given number into the bag but returns a separate single piece with the same id.
    // Using that piece must lower what Held reports, which is how the tests see that an item was
    // spent.
    static SaveItemPtr Give(const std::string& id, int number = 1) {
        GlobalCache::Data().AddItem(SaveItem::New(id, number));
        return SaveItem::New(id, 1);
    }
    static int Held(const std::string& id) { return GlobalCache::Data().GetItemNumber(id); }
    // Fills only the empty slots, so monsters already there, such as the party, stay where they
    // are.
    static void FillSlots(std::vector<SaveEntityBoxItemPtr>& slots) {
        for (const auto& slot : slots) {
            if (slot->IsNull()) slot->Save = Plain();
        }
    }
    // Waits until no gourd is under way. A failed assertion ends this helper but not the test that
    // called it.
    void AwaitGourds() {
        ASSERT_TRUE(RunUntil([] { return EnemySystem::Catch == 0; }));
    }

    // Made once per test. A Restart within a test does not renew them, so the tests that loop over
    // cases create their own monsters.
    SaveEntityPtr first = Plain(), second = Plain({}, "草人");
};

TEST_F(Sides, AnOrderLeavesTheFieldedMonstersStateAlone) {
    first->SP = 200;
    EntityBase& mine = Field({first, second});
    Dummy({6, 0});
    // Set after fielding, so the entry into battle cannot overwrite it. The skill costs 10, and
    // 150 must become 140 instead of falling back to a starting value.
    first->SPNow() = 150;
    mine.OrderBuff("Add=Att=攻击=0.5=60=1");
    Side().OrderSkill(Skill("石子"));
    EXPECT_EQ(first->SPNow(), 140);
    EXPECT_EQ(first->Buff()->ListBuff.size(), 1);
    // IsGo tells whether a monster is free to be sent out, which one on the field is not.
    EXPECT_FALSE(first->IsGo());
}

TEST_F(Sides, ARecalledMonsterLeavesAfterItsWaitAndCanComeBack) {
    EntityBase& mine = Field({first, second});
    first->HPNow = 30;
    const float wait = mine.AI->ThinkIntervalExit();
    // 155 / 50 is 3.1 seconds. The checks below sit on both sides of it, at 3.0 and 3.2 seconds.
    EXPECT_FLOAT_EQ(wait, 155.0f / 50);
    Side().OrderEntity(second);
    Run(wait - 0.1f);
    EXPECT_EQ(Side().Entity(), &mine);
    Run(0.2f);
    EXPECT_FALSE(PlayerSystem::IsGO);

    // Orders given while the gourd flies must not lose the monster in it.
    Side().OrderSkill(Skill("调息"));
    // The second monster is already on its way, so calling the first one now must not replace it.
    Side().OrderEntity(first);
    EXPECT_EQ(AwaitSendOut().Save, second);
    EXPECT_TRUE(PlayerSystem::IsGO);
    EXPECT_TRUE(Shown("木桩，回来吧！") && Shown("上吧！ 草人"));
    EXPECT_EQ(first->HPNow, 30);
    EXPECT_TRUE(first->IsGo());
}

TEST_F(Sides, AnInterruptedRecallKeepsTheMonsterOutAndFreesThePartner) {
    // The second skill is too dear for the starting SP, as in the AI tests, yet even an order for
    // it calls off the recall.
    const struct {
        std::function<void(EntityBase&)> interrupt;
        // Stopped in its exit wait by a blow, the monster starts its battle afresh: no buffs, and SP back to the start.
        bool isStateReset;
    } cases[] = {
        {[](EntityBase&) { Side().OrderSkill(Skill("调息")); }, false},
        {[](EntityBase&) { Side().OrderSkill(Skill("贵招")); }, false},
        {[](EntityBase& mine) {
             mine.OrderRepel({1, 0}, 8);
         },
         true},
        {[](EntityBase& mine) { mine.InitComponent(); }, false},
    };
    for (const auto& c : cases) {
        Restart();
        const SaveEntityPtr partner = Plain();
        EntityBase& mine = Field({Plain(), partner});
        // Bodies are used again for other monsters, so a plain reference could not tell whether
        // this one had left in the meantime. The handle can.
        const Fighter fielded = mine;
        // Given before the recall as a mark: whether it is still there at the end shows if the
        // monster's state was reset.
        mine.OrderBuff("Add=Att=攻击=0.5=60=1");
        Side().OrderEntity(partner);
        c.interrupt(mine);
        // Well beyond the exit wait, so a recall that was still pending would have been carried
        // out by now.
        Run(8);
        EXPECT_TRUE(fielded.IsAlive());
        EXPECT_NE(mine.AI->State(), AIActionState::Exit);
        EXPECT_TRUE(partner->IsGo());
        EXPECT_EQ(mine.Save->Buff()->ListBuff.empty(), c.isStateReset);
    }
}

TEST_F(Sides, AMonsterThatFallsDuringItsRecallIsFollowedByTheChosenOne) {
    // The chosen monster is the last of three, so simply sending the next in line would bring out
    // the wrong one.
    EntityBase& mine = Field({first, Plain(), second});
    Side().OrderEntity(second);
    Kill(mine);
    EXPECT_EQ(AwaitSendOut().Save, second);
    Run(5);
    // Five more seconds leave room for a second replacement to appear by mistake.
    EXPECT_EQ(EnemySystem::GetEntities().size(), 1);
}

TEST_F(Sides, AThrownCureIsFetchedByItsOwnSideAndIgnoredByWildMonsters) {
    const SaveItemPtr cure = Give("治疗瓶", 2);
    EntityBase& mine = Field({first});
    EntityBase& foe = Dummy({1, 1});
    // Both are hurt alike, so either would gain from the cure. One bottle gives 50, which takes
    // the fetcher from 10 to 60.
    first->HPNow = foe.Save->HPNow = 10;
    Side().OnUse(cure);
    EXPECT_EQ(Held("治疗瓶"), 1);
    mine.OrderSetPosition({-1.5f, -1});
    EXPECT_TRUE(RunUntil([&] { return mine.AIIsItem(); }));
    Run(3);
    EXPECT_EQ(first->HPNow, 60);
    EXPECT_EQ(foe.Save->HPNow, 10);
    EXPECT_FALSE(EnemySystem::IsItem(EntityTeamType::TeamA));
}

TEST_F(Sides, TheComputerCuresBelowHalfButNotTwiceIn25Seconds) {
    battle->StartArena({first}, {second, Plain(), Plain()}, false);
    const AICombatPlayer& opponent = *SceneControl::instance->CC->AI;
    const auto curesLeft = [&] { return opponent.Items().at(0)->Number; };
    Run(26);
    // More than 25 seconds have passed with a healthy monster, so elapsed time alone does not make
    // the computer use a cure.
    EXPECT_EQ(curesLeft(), 3);

    GameSystem::SetGameSpeed(0);  // it decides on frame time
    // Sets the HP back to 1 at every check, which undoes any cure, and then yields false through
    // the comma operator, so RunUntil uses up its full time.
    const auto stayHurt = [&] { return second->HPNow = 1, false; };
    RunUntil(stayHurt, 24);
    EXPECT_EQ(curesLeft(), 2);
    RunUntil(stayHurt, 3);
    // 24 + 3 = 27 seconds are past the pause of 25, so the second cure is due; after 24 it was
    // not.
    EXPECT_EQ(curesLeft(), 1);
}

TEST_F(Sides, ACaughtMonsterJoinsThePartyWithItsGourdsGifts) {
    Field({first});
    Dummy({8, 0});
    Dummy({6, 0}, second);
    second->HPNow = 5;
    Side().OrderUseCatchAD();
    // From the moment the gourd is thrown its target can no longer be hurt, or it might die before
    // it is caught.
    EXPECT_FALSE(EnemySystem::GetEntity(second)->OrderHurtSkill(Side().Entity(), Skill("拳")));
    AwaitGourds();

    // The foe at x = 6 was taken, not the one placed earlier at 8, and it joins behind the first
    // monster.
    EXPECT_EQ(Side().Entitys, (SaveEntityList{first, second}));
    EXPECT_TRUE(second->IsGo() && second->IsStar());
    EXPECT_EQ(second->HuluID, "仙金葫芦");
    EXPECT_EQ(second->IndHP(), SaveEntity::IndviMax());
    // One for each of the three shakes.
    EXPECT_EQ(std::ranges::count(shown, "100%"), 3);
    EXPECT_TRUE(Shown("成功抓到 草人 了！"));
    EXPECT_TRUE(GameSystem::IscGameStart);
}

TEST_F(Sides, TheBattleWaitsForTheGourdAndAFullPartyUsesTheBox) {
    Field({first});
    // Called after Field, when the first monster already has its slot. With no slot left in the
    // bag, the catch has to go to the box.
    FillSlots(GlobalCache::Data().EntityBag);
    Dummy({6, 0}, second);
    Side().OrderUseCatchAD();
    // The only foe is inside the gourd, but as long as the catch is undecided the battle must not
    // end. None here means that the time ran out first.
    EXPECT_EQ(battle->RunToOutcome(3), GameStateType::None);
    EXPECT_EQ(battle->RunToOutcome(9), GameStateType::Victory);
    EXPECT_EQ(GlobalCache::Data().EntityBox.front()->Save, second);
    EXPECT_TRUE(Shown("背包满了，妖怪将会被送往仓库!"));
}

TEST_F(Sides, TheFirstShakeShowsTheChanceOfAllThree) {
    const SaveItemPtr gourd = Give("木葫芦");
    Field({first});
    Dummy({6, 0}, second);
    second->HPNow = second->HP() / 10;
    Side().OnUse(gourd);
    AwaitGourds();
    // If the three shakes are equally likely to hold, 1.9% for all of them means about 27% for
    // each, since 0.267 cubed is 0.019. The smaller figure is the one to show.
    EXPECT_TRUE(Shown("1.9%"));
    EXPECT_EQ(Held("木葫芦"), 0);
}

TEST_F(Sides, AMonsterThatBreaksOutLeavesWhoeverHasItsOldBodyAlone) {
    const SaveItemPtr gourd = Give("漏葫芦");
    Field({first});
    const EntityBase& oldBody = Dummy({6, 0}, second);
    second->HPNow = 33;
    Side().OnUse(gourd);
    ASSERT_TRUE(RunUntil([&] { return !EnemySystem::GetEntity(second); }));
    const EntityBase& newcomer = Dummy({-6, 0});
    // The test depends on this: only if the newcomer got the very body that the caught monster
    // left can the break-out do it harm.
    ASSERT_EQ(&newcomer, &oldBody);
    AwaitGourds();

    EXPECT_FALSE(newcomer.IsDie());
    EXPECT_TRUE(newcomer.Save->IsCatch() && second->IsCatch());
    // It comes back where it was caught, in a different body and with the same HP.
    EXPECT_EQ(EnemySystem::GetEntity(second)->PointNext, Vec2(6, 0));
    EXPECT_EQ(second->HPNow, 33);
    EXPECT_TRUE(Shown("不行，需要降低下妖怪血量。"));
}

TEST_F(Sides, ARefusedThrowKeepsTheGourd) {
    const struct {
        const char* line;
        std::function<void(EntityBase&)> arrange;
    } cases[] = {
        {"没有合适的妖怪!", Kill},
        {"那是别人的妖怪!", [](EntityBase& foe) { foe.Save->SetIndData(DataEntityType::Master, 1); }},
        {"这只秘境妖怪似乎只是往日的回影!", [](EntityBase&) { GlobalCache::LevelType() = LevelType::Secret; }},
        {"背包和仓库都满了，装不下新的妖怪!",
         [](EntityBase&) {
             // The last free slot is promised to a gourd in the air.
             FillSlots(GlobalCache::Data().EntityBag);
             FillSlots(GlobalCache::Data().EntityBox);
             // Leaves exactly one free slot in bag and box together.
             GlobalCache::Data().EntityBox.back()->Save = nullptr;
             // A second foe stays available, so the next throw is refused for lack of room and not
             // for lack of a target.
             Dummy({8, 0});
             Side().OrderUseCatchAD();
         }},
    };
    for (const auto& c : cases) {
        Restart();
        const SaveItemPtr gourd = Give("木葫芦");
        Field();
        c.arrange(Dummy({6, 0}));
        Side().OnUse(gourd);
        EXPECT_EQ(shown.back(), c.line);
        EXPECT_EQ(Held("木葫芦"), 1);
    }
}

}  // namespace
