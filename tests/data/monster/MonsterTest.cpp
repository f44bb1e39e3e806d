/*
 * Pins down how a single monster is created, copied, migrated, graded, trained and evolved. Most
 * tests start from Plain, which takes luck out of the stats, then change one thing and compare
 * with exact figures from the fixture records. Where something is drawn at random, the fixture's
 * fixed seed makes the draws repeat.
 */
#include "data/GameDataTest.h"

namespace {

using Monster = GameDataTest;
using Stat = DataEntityType;

TEST_F(Monster, CreationRollsAHealthyOwnedMonsterWithinTheLevelCap) {
    const SaveEntityPtr monster = SaveEntity::New("毛毛虫", 10, 120);
    EXPECT_EQ(monster->SP, 50);
    EXPECT_EQ(monster->HPNow, monster->HP());
    EXPECT_TRUE(monster->IsMaster());
    EXPECT_EQ(monster->Skills.size(), 2u);
    EXPECT_EQ(monster->SID.size(), 32u);
    EXPECT_EQ(monster->SID.find_first_not_of("0123456789abcdef"), std::string::npos);

    // The level has a floor and an optional ceiling: 0.9 becomes 1, and 95 becomes 80 with the cap
    // but stays 95 without it.
    for (const auto& [asked, isCapped, level] : {std::tuple{0.9f, true, 1}, {95.f, true, 80}, {95.f, false, 95}}) {
        monster->InitLevel(asked, 16, isCapped);
        EXPECT_EQ(monster->Level, level);
        EXPECT_EQ(monster->GetIndScore(), 6);
        EXPECT_FALSE(monster->IsMaster());
    }
    EXPECT_EQ(tips, Texts{});
}

TEST_F(Monster, ACopyOfACustomTemplateKeepsWhatWasAuthored) {
    SaveEntity authored;
    authored.SID = "首领";
    authored.ID = "熊小子";
    authored.IsCustom = true;
    authored.SP = 120;
    authored.Skills = {"疗伤"};
    authored.Talents = {"401"};
    authored.BossHP = 30;
    // Filling in the fields computes nothing, so the template has no health until Copy makes a
    // monster of it.
    EXPECT_EQ(authored.HP(), 0);

    const SaveEntityPtr boss = authored.Copy();
    // The copy must not inherit the template's SID, or two monsters would share one identity.
    EXPECT_EQ(boss->SID, "");
    EXPECT_EQ(boss->SP, 120);
    EXPECT_EQ(boss->Skills, authored.Skills);
    EXPECT_TRUE(boss->IsBoss());
    // Health starts at 20 times the base although BossHP was authored as 30.
    EXPECT_EQ(boss->HPNow, boss->HPBase() * 20);
}

TEST_F(Monster, RetiredSpeciesMigrateForGood) {
    const SaveEntityPtr monster = Plain("熊小子", 5);
    for (const auto& [stored, current] : {std::pair{"战小D", "战小龙"}, {"绝种的", "萝卜兔"}}) {
        monster->ID = stored;
        // Reading a stat is what replaces the stored ID, so Att() has to come before the check of
        // the ID.
        EXPECT_EQ(monster->Att(), Plain(current, 5)->Att());
        EXPECT_EQ(monster->ID, current);
    }
}

TEST_F(Monster, StatsFollowTheFormulaToTheDigit) {
    const struct {
        const char* species;
        int level, individual, effort;
        Texts talents;
        int attack;
    } cases[] = {
        {"战小龙", 1, 0, 0, {}, 2},          {"熊小子", 50, 16, 0, {}, 582},
        {"熊小子", 50, 16, 0, {"101"}, 641}, {"毛毛虫", 18, 5, 0, {}, 102},
        {"熊小子", 10, 0, 25, {}, 104},      {"熊小子", 10, 0, 35, {}, 106},
        {"毛毛虫", 10, 48, 0, {}, 100},      {"毛毛虫", 10, 48, 0, {"102", "103"}, 88},
    };
    for (const auto& c : cases) {
        const SaveEntityPtr monster = Plain(c.species, c.level, c.individual);
        // Effort and talents are set after Plain has initialised the monster, so Att() must take
        // them in without another InitData.
        monster->SetStrive(Stat::Att, c.effort);
        monster->SetTalents(c.talents);
        EXPECT_EQ(monster->Att(), c.attack);
    }
}

TEST_F(Monster, TalentsShowWhatTheyAddAndOnlyTheMainOneStealsLife) {
    const SaveEntityPtr monster = Plain("毛毛虫", 10, 48);
    EXPECT_EQ(monster->GetValueAdd(Stat::Att), "");
    monster->SetTalents({"101", "500"});
    // The text carries its own colour: green for a gain, red for a loss, and nothing at all when
    // the talents change nothing.
    EXPECT_EQ(monster->GetValueAdd(Stat::Att), " <size=28><color=#5EFF85>+10</color></size>");
    // 500 steals life just as the main talent, set by SetTalent2 below. In the ordinary list it
    // gives 0.
    EXPECT_EQ(monster->AttHPGetAll(), 0);
    monster->SetTalents({"103"});
    EXPECT_EQ(monster->GetValueAdd(Stat::Att), " <size=28><color=#FF4747>-20</color></size>");
    monster->SetTalent2("500");
    EXPECT_EQ(monster->AttHPGetAll(), 0.25f);
    EXPECT_EQ(monster->AttHitRate(), 1);
}

TEST_F(Monster, StatsAreNeverStaleAfterALevelChangeOrAFight) {
    const SaveEntityPtr monster = Plain("熊小子", 10);
    // The level is written straight to the field, with no call that could announce the change, and
    // Att() must still follow.
    monster->Level = 50;
    EXPECT_EQ(monster->Att(), 502);
    monster->Combat(true);
    monster->AddBuff("Add=Att=攻击=0.5=9=1");
    // Half of 502 is added, which gives 753. InitCatch must take the buff's share away again.
    EXPECT_EQ(monster->Att(), 753);
    monster->InitCatch(0, {});
    EXPECT_EQ(monster->Att(), 502);
}

TEST_F(Monster, ExperienceMatchesTheCurve) {
    for (const auto& [level, needed] : {std::pair{1, 8}, {5, 38}, {10, 134}, {50, 3206}, {79, 7995}}) {
        EXPECT_EQ(Plain("毛毛虫", level)->ExpMax(), needed);
    }
    for (const auto& [level, worth] : {std::pair{1, 17}, {5, 24}, {10, 48}, {50, 816}}) {
        EXPECT_EQ(SaveEntity::GetExpAddBase(level), worth);
    }
    // Each entry is own level, beaten level and gain. Between equals the gain is the base, 24 at
    // level 5; a stronger winner gets less than the base of the beaten level (20 of 24) and a
    // weaker one more (58 against 48).
    for (const auto& [own, beaten, exp] : {std::tuple{5, 5, 24}, {10, 5, 20}, {5, 10, 58}, {1, 30, 517}, {40, 1, 6}}) {
        EXPECT_EQ(Plain("毛毛虫", own)->GetExpAdd(beaten), exp);
    }
    EXPECT_EQ(Plain("毛毛虫", 5)->GetShareExpAdd(5), 5);
    EXPECT_EQ(Plain("毛毛虫", 40)->GetShareExpAdd(1), 2);
}

TEST_F(Monster, LevellingStopsAtTheCapWhileSPStillGrows) {
    const SaveEntityPtr young = Plain("毛毛虫", 1);
    // Level 1 needs exactly 8, so this fills it to the brim: one level up and nothing left over.
    EXPECT_EQ(young->AddExpValue(8, true), 1);
    EXPECT_EQ(young->Exp, 0);
    EXPECT_GT(young->AddExpValue(300, true), 3);
    EXPECT_EQ(young->LevelUpCount, young->Level - 1);

    const SaveEntityPtr old = Plain("毛毛虫", 79);
    // Level 79 needs 7995, so 5 of the 20000 are enough for level 80. The rest must not buy
    // another level.
    old->Exp = 7990;
    EXPECT_EQ(old->AddExpValue(20000, true), 1);
    // Both calls return the levels gained, which is 0 at the cap, but SP still ends one above the
    // 50 of a new monster.
    EXPECT_EQ(old->OrderExp(41, false) + old->OrderExp(40, false), 0);
    EXPECT_EQ(old->Exp, 8197);
    EXPECT_EQ(old->SP, 51);
}

TEST_F(Monster, ASharePaysOnceAndNotToTheFainted) {
    const SaveEntityPtr alive = Plain("毛毛虫", 5), fainted = Plain("毛毛虫", 5);
    for (const auto& monster : {alive, fainted}) {
        monster->AddShareExp(5);
        // The monster faints after its share was credited and before it is paid out, so the share
        // must be lost.
        if (monster == fainted) monster->Recycle();
        monster->ApplyShareExp();
        // The second call must find nothing left to pay, or the 5 would become 10.
        monster->ApplyShareExp();
    }
    EXPECT_EQ(alive->Exp, 5);
    EXPECT_EQ(fainted->Exp + fainted->BattleExpTotal(), 0);
}

TEST_F(Monster, IndividualValuesAreGraded) {
    const SaveEntityPtr monster = Plain("毛毛虫", 5);
    std::string grades;
    // The values sit on both sides of each border: 16 is S, 15 and 13 are A, 12 and 7 are B, 6 is
    // C. The index moves on in the second use, after the value was set.
    for (int index = 0; const int value : {16, 15, 13, 12, 7, 6}) {
        monster->SetIndData(EntityStats[index], value);
        grades += monster->GetIndLevel(EntityStats[index++]);
    }
    EXPECT_EQ(grades, "SAABBC");
    EXPECT_EQ(monster->GetIndScore(), 1);
    monster->AddTalentVal(8);
    EXPECT_EQ(monster->GetIndScore(), 6);
}

TEST_F(Monster, EffortsStayWithinTheirCaps) {
    const SaveEntityPtr monster = Plain("毛毛虫", 5);
    const DataEntity& strong = *DataSystem::GetEntity("熊小子");
    monster->SetStriveData(strong);
    monster->SetStriveData(*DataSystem::GetEntity("萝卜兔"));
    EXPECT_EQ(monster->StriveAtt(), 3);
    monster->UseItem(*DataSystem::GetItem("物攻扁果"));
    // The item takes away more than the 3 points there are, and the effort stops at 0.
    EXPECT_EQ(monster->StriveAtt(), 0);

    monster->SetStrives(51);
    // Emptying attack makes a little room, so that two wins and then 10 more for health push
    // against the cap. The sum has to stop at 256.
    monster->SetStrive(Stat::Att, 0);
    for (int win = 0; win < 2; ++win) monster->SetStriveData(strong);
    monster->SetAddStrive(Stat::HP, 10);
    EXPECT_EQ(monster->StriveAll(), 256);
}

TEST_F(Monster, AFullTalentListLosesOneOnlyToANewTalent) {
    const SaveEntityPtr monster = Plain("毛毛虫", 5);
    // The empty entry, the second 100 and the unknown 999 fall out, and the list is cut at four,
    // which loses 400.
    monster->SetTalents({"100", "", "100", "999", "101", "102", "103", "400"});
    monster->AddTalent("101", true);
    monster->AddTalent("999", true);
    EXPECT_EQ(monster->Talents, (Texts{"100", "101", "102", "103"}));
    EXPECT_EQ(tips, Texts{"该天赋不存在=999"});
    monster->InitCatch(0, {"400", "401"});
    // Inherited talents go to the front one after another, so the last comes first, and 102 and
    // 103 are pushed out at the end.
    EXPECT_EQ(monster->Talents, (Texts{"401", "400", "100", "101"}));
}

TEST_F(Monster, TheMainTalentComesFromTheSpeciesList) {
    const SaveEntityPtr monster = Plain("毛毛虫", 5);
    std::set<std::string> rolled;
    for (int roll = 0; roll < 100; ++roll) rolled.insert(monster->GetTalnet());
    EXPECT_EQ(rolled, (std::set<std::string>{"0", "500"}));
    // The entries build on each other. 1 refuses a talent that is unknown or not a main one, 0
    // accepts, and 2 means it is already in use, as for the second 501. 501 is accepted although
    // the rolls never gave it.
    for (const auto& [talent, answer] : {std::pair{"999", 1}, {"101", 1}, {"501", 0}, {"501", 2}, {"500", 0}}) {
        EXPECT_EQ(monster->SetTalentUse(talent), answer) << talent;
    }
    monster->Evolve("熊小子");
    // Evolving keeps the main talent for 熊小子 but changes it for 战小龙.
    EXPECT_EQ(monster->Talent(), "500");
    monster->Evolve("战小龙");
    EXPECT_EQ(monster->Talent(), "501");
}

TEST_F(Monster, ATalentEvolutionWinsOnceItsLevelIsReached) {
    for (const auto& [level, target] : {std::pair{15, ""}, {20, "熊小子"}, {30, "战小龙"}}) {
        const SaveEntityPtr monster = Plain("毛毛虫", level);
        monster->AddTalent("101", false);
        // GetEvolve is followed only when GetEvolveState says there is a target; at level 15 there
        // is none.
        EXPECT_EQ(monster->GetEvolveState() ? monster->GetEvolve()->Entity : "", target);
    }
}

}  // namespace
