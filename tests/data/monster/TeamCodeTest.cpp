/*
 * Reads team codes, the text form in which a team is passed on, and writes them back. Bad input is
 * judged by two things: which monsters come out and which tips appear. The last test feeds damaged
 * codes and checks rules that must hold for whatever monster is read.
 */
#include "data/GameDataTest.h"
#include "data/Mutation.h"
#include "data/monster/DecodeClass.h"

namespace {

using TeamCode = GameDataTest;

// Fields are cut into pieces of fixed width. 012120 is level 12 and SP 120, the next two fields
// hold six values of two digits each, and talents and skills take three digits apiece. The main
// talent comes last and a semicolon ends the monster.
const std::string Code =
    "002,012120,160102030405,990000000007,400101,001003,501;000,005050,010101010101,000000000000,,,0;";

TEST_F(TeamCode, ReadsBackAsItWasWritten) {
    // The line break behind the last semicolon must not count as a third monster.
    const SaveEntityList team = DecodeClass::GetCode_2(Code + "\n");
    ASSERT_EQ(team.size(), 2u);
    SaveEntity& first = *team[0];
    EXPECT_EQ(std::tuple(first.ID, first.Level, first.SP), std::tuple("熊小子", 12, 120));
    EXPECT_EQ(std::tuple(first.IndHP(), first.IndSpeed(), first.StriveHP()), std::tuple(16, 5, 99));
    EXPECT_EQ(first.Skills, (Texts{"火拳", "鼓劲"}));
    EXPECT_TRUE(first.IsStar());
    EXPECT_EQ(first.HPNow, first.HP());
    EXPECT_EQ(DecodeClass::GetCode(team), Code);
    EXPECT_EQ(tips, Texts{});
}

TEST_F(TeamCode, ABadFieldShowsItsTipAndOnlyABadSpeciesEndsTheReading) {
    const std::string stats = ",010101010101,000000000000";
    const struct {
        std::string code;
        size_t monsters;
        Texts tips;
    } cases[] = {
        {"", 0, {}},
        {";" + Code, 0, {}},
        {"你好", 0, {"宠物ID出错！="}},
        {Code + "0-1,005050;" + Code, 2, {"宠物ID出错！="}},
        {"004,005050", 0, {"宠物ID出错！="}},
        {"000,005050" + stats + ",,000", 1, {}},
        {"000,012" + stats + ",,", 1, {"宠物等级、PP出错！"}},
        {"000,012000" + stats + ",,", 1, {}},
        {"000,-12050" + stats + ",,", 1, {}},
        {"000,005-05" + stats + ",,", 1, {}},
        {"000,005050,-10101010101,00,,", 1, {"宠物个体值出错！"}},
        {"000,005050" + stats + ",99x,", 1, {"宠物天赋出错！"}},
        {"000,005050" + stats + ",999,", 1, {}},
        {"000,005050" + stats + ",,001999", 1, {"宠物技能出错！"}},
        {"000,005050" + stats + ",,0010-1", 1, {"宠物技能出错！"}},
        {"000,005050" + stats + ",,,999", 1, {}},
        {"000,005050" + stats, 1, {"宠物天赋出错！", "宠物技能出错！"}},
    };
    for (const auto& c : cases) {
        // Tips pile up in the fixture, so each case starts from an empty list.
        tips.clear();
        EXPECT_EQ(DecodeClass::GetCode_2(c.code).size(), c.monsters) << c.code;
        EXPECT_EQ(tips, c.tips) << c.code;
    }
    // Three bad fields in one monster: the missing SP falls back to 100, and skill 001 is kept
    // although 999 after it is unknown.
    const SaveEntityPtr partial = DecodeClass::GetCode_2("000,012" + stats + ",99x,001999").at(0);
    EXPECT_EQ(std::tuple(partial->Level, partial->SP), std::tuple(12, 100));
    EXPECT_EQ(partial->Skills, Texts{"火拳"});
    EXPECT_EQ(partial->Talents, Texts{"100"});
}

TEST_F(TeamCode, NumbersAreTakenAsTheyStand) {
    tips.clear();
    // The sign takes up one place of the piece: -12 is the level, raised to 1, and -9 is an
    // individual value, kept as it is. An effort of -1 becomes 0, and the talents -01, 999 and 007
    // are stored as -1, 999 and 7 without a tip.
    const SaveEntityPtr monster = DecodeClass::GetCode_2("000,-12000,-90101010101,-10000000000,-01999007,").at(0);
    EXPECT_EQ(std::tuple(monster->Level, monster->SP), std::tuple(1, 0));
    EXPECT_EQ(std::tuple(monster->IndHP(), monster->IndAtt(), monster->StriveHP()), std::tuple(-9, 1, 0));
    EXPECT_EQ(monster->Talents, (Texts{"-1", "999", "7"}));
    EXPECT_EQ(monster->Skills, Texts{});
    EXPECT_GT(monster->HPNow, 0);
    EXPECT_EQ(tips, Texts{});
}

TEST_F(TeamCode, ABadPieceKeepsWhatWasReadBeforeIt) {
    tips.clear();
    // A field stops at its first bad piece but the next field is still read. 16 and 15 survive
    // before `ab`, and of the skills 001 and 003 do, while the 002 behind `ab1` is not reached.
    const SaveEntityList team = DecodeClass::GetCode_2("000,012ab1,1615ab010101,990000000007,400,001003ab1002,501;");
    ASSERT_EQ(team.size(), 1u);
    const SaveEntity& monster = *team[0];
    EXPECT_EQ(std::tuple(monster.Level, monster.SP), std::tuple(12, 100));
    EXPECT_EQ(std::tuple(monster.IndHP(), monster.IndAtt()), std::tuple(16, 15));
    EXPECT_EQ(monster.Skills, (Texts{"火拳", "鼓劲"}));
    EXPECT_EQ(tips, (Texts{"宠物等级、PP出错！", "宠物个体值出错！", "宠物技能出错！"}));
}

TEST_F(TeamCode, NoTextYieldsAMonsterWithUnknownSkillsOrNoHealth) {
    for (int run = MutationCount(500); run > 0; --run) {
        // The tokens are the separators, signs and numbers that the reader cares about, so the
        // damage often gets past its first check. A failure prints the code, which is enough to
        // repeat it.
        const std::string code = Mutated(Code, {",", ";", "-", "000", "999", "-99", " ", "妖", "102102102102"});
        for (const SaveEntityPtr& monster : DecodeClass::GetCode_2(code)) {
            monster->Combat(true);
            ASSERT_TRUE(monster->HPNow > 0 && monster->HPNow == monster->HP()) << code;
            ASSERT_TRUE(std::ranges::all_of(monster->Skills, DataSystem::IsSkill)) << code;
            ASSERT_TRUE(monster->TalentData()) << code;
        }
    }
}

}  // namespace
