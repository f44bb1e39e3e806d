/*
 * Checks how configuration records are read from JSON and what is computed from them: skills,
 * stats, evolution lines, talents, buff texts and the built-in tables. A test usually adds files
 * to the fixture's folder, calls Load and then asks DataSystem, while the others work on a record
 * built in place or on GlobalSystem's own data. Faults surface in three ways, which the tests keep
 * apart: a log line while loading, a tip to the player, or an exception.
 */
#include "data/records/RecordsTest.h"

#include "data/Mathg.h"
#include "data/Mutation.h"
#include "data/config/GlobalSystem.h"
#include "data/records/CombatBuffData.h"
#include "data/save/SaveItem.h"

namespace {

TEST_F(RecordsTest, AMalformedFileIsReportedWithItsFieldAndSkipped) {
    const struct {
        const char *json, *line;
    } cases[] = {
        {R"({"ID": "甲", "Nmae": "甲"})", "Data/Entity/00.json: Nmae: there is no such field"},
        {R"({"ID": "乙", "SkillList": [{}, {"Level": "五"}]})", "01.json: SkillList[1].Level: expected a whole number"},
        {R"({"ID": "丙", "EvolveList": [{"Type": "Stone"}]})", "02.json: EvolveList[0].Type"},
        {R"({"ID": "丁", "DP": {"Atk": 5}})", "03.json: DP.Atk"},
        {R"({"ID": "戊")", "04.json"},
        {R"({})", "05.json: ID"},
    };
    // The expected lines contain file numbers, which the fixture counts up from 00 in the order of
    // these calls. A new case belongs at the end, or the numbers after it shift.
    for (const auto& c : cases) Add("Entity", c.json);
    Add("Entity", R"({"ID": "好"})");
    Add("Map", R"({"ID": "图", "Goods": [{"Items": [null]}]})");
    const LogCapture log;
    Load();
    for (const auto& c : cases) EXPECT_TRUE(log.Contains(c.line)) << c.line;
    EXPECT_TRUE(log.Contains("Goods[0].Items[0]: must not be null"));
    // One bad file costs only its own record: 好, added after six faulty ones, is still loaded.
    EXPECT_EQ(DataSystem::DictEntity().Keys(), Texts{"好"});
    EXPECT_THROW(DataSystem::GetEntity("甲"), std::out_of_range);
}

TEST_F(RecordsTest, TablesKeepFileOrderAndTheirRecordsOutliveARebuild) {
    for (const char* json : {R"({"ID": "乙", "Info": "先"})", R"({"ID": "甲"})", R"({"ID": "乙", "Info": "后"})"})
        Add("Skill", json);
    const LogCapture log;
    Load();
    const DataSkill* skill = DataSystem::GetSkill("乙");
    const DataCacheSkill* cache = DataSystem::GetSkillCache(skill);
    EXPECT_TRUE(log.Contains("有重复精灵文件=乙"));
    // Loading again must not replace records, because other code holds plain pointers to them.
    // Both the skill and its cache keep their addresses, and of the two 乙 files the first one
    // still counts.
    Load();
    EXPECT_EQ(DataSystem::DictSkill().Keys(), (Texts{"乙", "甲"}));
    EXPECT_EQ(DataSystem::GetSkill("乙"), skill);
    EXPECT_EQ(DataSystem::GetSkillCache("乙"), cache);
    EXPECT_EQ(skill->Info, "先");
}

TEST_F(RecordsTest, APacketComplainsOfABadColumnWhereItsCacheIsSilent) {
    Add("Skill",
        R"({"ID": "招", "DP": {"Attack": 12.5, "Number": 3, "Aoe": "1,5", "TypeCreate": "", "AddSpawn": " None "}})");
    Load();
    const DataSkill& skill = *DataSystem::GetSkill("招");
    const DataCacheSkill& cache = *DataSystem::GetSkillCache(&skill);
    EXPECT_EQ(cache.AttackInfo, 12);
    // The sum is taken before rounding: 12.5 × 3 = 37.5, rounded up to 38. The rounded 12 would
    // have given only 36.
    EXPECT_EQ(cache.AttackSumInfo, 38);
    EXPECT_EQ(cache.Aoe, 0);
    EXPECT_EQ(cache.TypeCreate, DataSkillCreateType::None);
    EXPECT_FALSE(cache.HasAddSpawn);
    EXPECT_EQ(skill.PP(), 0);
    EXPECT_TRUE(tips.empty());

    // The same text "1,5" that the cache silently read as 0 also gives 0 here, but with a tip. The
    // blank TypeCreate, which the cache took as None, throws instead.
    EXPECT_EQ(skill.Aoe(), 0);
    EXPECT_TRUE(tips.at(0).starts_with("获取数值出错！联系开发者\n"));
    EXPECT_THROW(skill.TypeCreate(), std::invalid_argument);
}

TEST_F(RecordsTest, StatsRoundUpInSinglePrecisionAndEffortToEven) {
    const struct {
        // The rows fit base × level / 10 + 2, plus indiv, plus strive / 10 rounded to the nearest
        // even number: 50 + 2 + 16 + 2 = 70. Strive 5 therefore adds 0 and strive 25 adds 2. Exact
        // arithmetic would give 101 for base 55 at level 18 and 121 for base 17 at level 70. The
        // tiny excess of single precision is rounded up to 102 and 122, so switching to double
        // would change these stats.
        int base, level, indiv, strive, stat;
    } cases[] = {
        {50, 1, 0, 0, 7},    {50, 10, 16, 20, 70}, {55, 18, 0, 0, 102},
        {17, 70, 0, 0, 122}, {50, 10, 0, 5, 52},   {50, 10, 0, 25, 54},
    };
    for (const auto& c : cases) {
        DataEntity species;
        species.SetData(DataEntityType::Att, c.base);
        EXPECT_EQ(species.GetValue(c.level, DataEntityType::Att, c.indiv, c.strive), c.stat);
    }
}

TEST_F(RecordsTest, EvolutionLinesLeadBackToTheFirstFormEvenRoundACircle) {
    Add("Entity", R"({"ID": "A", "DP": {"TypeLevel": "一阶"}, "EvolveList": [{"Entity": "B"}]})");
    Add("Entity", R"({"ID": "B", "DP": {"TypeLevel": "一阶", "IsRandom": 1}, "EvolveList": [{"Entity": "C"}]})");
    Add("Entity", R"({"ID": "C", "EvolveList": [{"Entity": "A"}]})");
    Load();
    // Going back from C leads to B, then A, then C again. The search has to notice the circle and
    // stop at A, or it would never return.
    EXPECT_EQ(DataSystem::GetEntityFirstID("C"), "A");
    // B is left out for its IsRandom mark, and C has no TypeLevel.
    EXPECT_EQ(DataSystem::GetEntityIDArray(), Texts{"A"});
    EXPECT_EQ(GlobalSystem::Data().GetEntityNewID("B"), "B");
    // An ID that is loaded stays as it is, a renamed one is mapped to its new name, and one that
    // is neither becomes 萝卜兔.
    EXPECT_EQ(GlobalSystem::Data().GetEntityNewID("战小D"), "战小龙");
    EXPECT_EQ(GlobalSystem::Data().GetEntityNewID("?"), "萝卜兔");
}

TEST_F(RecordsTest, LearnQueriesGoByLevelAndWildMonstersForgetTheirOldestSkills) {
    Add("Entity", R"({"ID": "兔", "SkillList": [{"Level": 1, "Skill": "A"}, {"Level": 5, "Skill": "B"},
        {"Level": 5, "Skill": "C"}, {"Level": 6}, {"Level": 9, "Skill": "B"}, {"Level": 20, "Skill": "D"}]})");
    Load();
    // The range includes both ends. The entry at level 6 has no skill and is passed over, and B at
    // level 9 isn't listed twice, whereas GetSkillAll keeps the repeat.
    EXPECT_EQ(DataSystem::GetSkills("兔", 4, 9), (Texts{"B", "C"}));
    EXPECT_EQ(DataSystem::GetSkillAll("兔", 9), (Texts{"A", "B", "C", "B"}));
    EXPECT_EQ(DataSystem::GetSkillLast("兔", 6), "C");
    // This query wants the exact level and takes the first of the two entries there. Level 4 has
    // none, which gives an empty name.
    EXPECT_EQ(DataSystem::GetSkill("兔", 5), "B");
    EXPECT_EQ(DataSystem::GetSkill("兔", 4), "");
    // Up to level 20 the monster learns A, B, C, B and D. Only the last four stay, so A is
    // forgotten and B is known twice.
    Texts known = DataSystem::GetSkillEnemy("兔", 20, 0);
    std::ranges::sort(known);
    EXPECT_EQ(known, (Texts{"B", "B", "C", "D"}));
}

TEST_F(RecordsTest, TheTalentRollSkipsUniqueOnesAndPutsTheRarestFirst) {
    Add("Talent", R"({"ID": "500", "DP": {"Level": 1, "Unique": 1}})");
    Add("Talent", R"({"ID": "100", "DP": {"Level": 1}})");
    Add("Talent", R"({"ID": "300", "DP": {"Level": 3}})");
    Load();
    std::array<int, 2> rare{};
    // Alternating the argument gives each of its two values 1000 rolls, so about 5.7% and 26.3% of
    // them should turn up the rare talent.
    for (int roll = 0; roll < 2000; ++roll) {
        const Texts talents = DataSystem::GetTalent(roll % 2);
        // An empty result fails here, before talents[0] is read below.
        ASSERT_TRUE(talents == Texts{"100"} || talents == Texts{"300"} || talents == (Texts{"300", "100"}));
        rare[roll % 2] += talents[0] == "300";
    }
    EXPECT_NEAR(rare[0], 57, 25);
    EXPECT_NEAR(rare[1], 263, 50);
}

TEST_F(RecordsTest, PercentagesRoundUpWithoutFloatNoise) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.15f, "<color=#009D10>+15%</color>"},
        {0.125f, "<color=#009D10>+13%</color>"},
        {-0.05f, "<color=#9D0600>-5%</color>"},
        {0, "<color=#9D0600>0%</color>"},
    };
    for (const auto& c : cases) {
        DataTalent talent;
        talent.SetData(DataTalentType::Value, c.value);
        EXPECT_EQ(talent.ValueStr(), c.text);
    }
    // What a field means depends on the kind: the fifth is a duration for Add (1.5 seconds) but a
    // chance for Cure (0.3, shown as 30%). The doubled comma leaves an empty entry, which is
    // skipped.
    EXPECT_EQ(Mathg::GetBuffInfo("Add=Att=攻击=0.3=1.5=2,,Cure=HP=点燃=0.06=0.3=3=1,Class=HP=淋湿=1=2=3=2"),
              "增益：攻击\n类型：增益\n作用类型：物攻\n幅度：30%\n持续时间：1.5 秒\n次数：2\n\n"
              "增益：点燃\n类型：状态\n作用类型：血量\n概率：30%\n幅度：6%\n次数：3\n\n"
              "增益：淋湿\n类型：属性变化\n概率：100%\n变化：水\n持续时间：2 秒\n次数：3\n\n");
}

TEST_F(RecordsTest, ABuffNeedsFourSoundFieldsAndCountsDownInSteps) {
    for (const char* text :
         {"Add=Att=攻击", "Boost=Att=攻击=1", "Add=Luck=攻击=1", "Add=Att=攻击=x", "Add=Att=攻击=1=1=1.5"}) {
        EXPECT_THROW(CombatBuffData::GetBuffTemplates(text), std::invalid_argument) << text;
    }
    // Without a duration field the buff has no time to run and is over from the start.
    EXPECT_TRUE(CombatBuffData::GetBuffTemplates("Add=Att=攻击=1").at(0).IsOver());

    CombatBuffData buff = CombatBuffData::GetBuffTemplates("Add=Att=攻击=-0.2=0.05=1=0=ignored").at(0).Copy();
    EXPECT_EQ(buff.IDBuff(), "攻击-");
    // Both calls run, since the first returns false. Each takes 0.02 seconds, so 0.01 of the 0.05
    // is left, a share of 0.2, and the third step ends the buff.
    EXPECT_FALSE(buff.VSMove() || buff.VSMove());
    EXPECT_NEAR(buff.ProgTotalTime(), 0.2f, 1e-5f);
    EXPECT_TRUE(buff.VSMove() && buff.IsOver());
}

TEST_F(RecordsTest, DamagedBuffTextIsRefusedByNameOrReadWhole) {
    const std::string good = "Add=Att=攻击=0.3=1.5=2,Cure=HP=点燃=0.06=0.3=3=1,Class=HP=淋湿=1=2=3=2";
    for (int run = MutationCount(500); run > 0; --run) {
        const std::string text = Mutated(good, {"=", ",", "-", "Add", "Speed", "1e39", "nan", "-0.5", "99999999999"});
        try {
            for (const CombatBuffData& buff : CombatBuffData::GetBuffTemplates(text)) {
                CombatBuffData copy = buff.Copy();
                copy.VSMove();
                const float progress = copy.ProgTotalTime();
                // A NaN fails both comparisons, so one that got through the parser is caught here
                // as well.
                ASSERT_TRUE(progress >= 0 && progress <= 1) << text;
            }
            Mathg::GetBuffInfo(text);
        } catch (const std::invalid_argument& error) {
            ASSERT_TRUE(std::string_view(error.what()).starts_with("the buff \"")) << text;
        }
    }
}

TEST_F(RecordsTest, TheBuiltInTablesAddUp) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const auto weight = [](const SaveItemList& rows) {
        int sum = 0;
        for (const SaveItemPtr& row : rows) sum += row->Odds;
        return std::pair(rows.size(), sum);
    };
    // Row count and total odds together reveal a row that was lost, doubled or given other odds.
    EXPECT_EQ(weight(config.Active_Play_Award), std::pair(size_t{41}, 1510));
    EXPECT_EQ(weight(config.Active_Store_Award), std::pair(size_t{28}, 62));

    std::map<float, int> factors;
    for (int att = 0; att < config.ElementCount; ++att) {
        for (int def = 0; def < config.ElementCount; ++def) ++factors[config.GetRestrain(att, def)];
    }
    // The counts add up to 256, every pair of 16 × 16 classes. The keys are compared exactly, so a
    // factor computed slightly differently would form a fourth group.
    EXPECT_EQ(factors, (std::map<float, int>{{0.8f, 61}, {1.0f, 148}, {1.3f, 47}}));
    // The counts would be the same with attacker and defender swapped. This pair pins the
    // direction.
    EXPECT_EQ(config.GetRestrain(DataEntityClassType::Water, DataEntityClassType::Fire), 1.3f);
}

}  // namespace
