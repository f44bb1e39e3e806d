/*
 * Works the monster's detail form through its pages for skills, attributes and talents, mostly by
 * tapping the texts shown. A fox and a bear stand next to each other in the party, so paging
 * between them shows whether a selection or an offer made for one leaks to the other. The tests
 * with saved data write the record, load it again and check how unknown skills are replaced.
 */
#include "data/records/DataEntity.h"
#include "data/records/DataSkill.h"
#include "data/save/SavePayload.h"
#include "engine/widgets/Text.h"
#include "monsters/MonsterFixture.h"
#include "monsters/detail/UIFormEntityInfo.h"

namespace {

constexpr const char* NextArrow = "UIFormEntityInfo.PartEntityInfo.ButtonMoves[1]";

class Detail : public MonsterFixture {
protected:
    // The members are initialised before this body runs, so the fox exists although it is declared
    // further down.
    Detail() { fox->Skills = {"火星子", "乱抓", "撒娇", "萤光"}; }

    void OpenPage(UIEntityInfoType page) { UIFormEntityInfo::Open(fox, {.List = Record().Entitys(), .Page = page}); }
    // Accepts the offer, waits until the interlude's claim button can be tapped, and gives the
    // reward a moment to arrive.
    void WatchVideo() {
        TapText("确定");
        game.Until("AdInterlude.ButtonClaim");
        game.Tap("AdInterlude.ButtonClaim");
        game.Wait(0.2f);
    }

    const SaveEntityPtr fox = AddMonster("苏苏", 30);
    const SaveEntityPtr bear = AddMonster("熊小子", 5);
};

TEST_F(Detail, ReplacingAfterALookOverwritesTheHighlightedRowAndIsSavedAtOnce) {
    UISystem::EntitySkill(fox, "月华");
    ExpectText("Lv30");
    TapText("撒娇");
    TapText("查看新技能");
    TapText("替换");
    // Read from the save and not from the fox, which shows that the replacement was written
    // without a further step.
    EXPECT_EQ(SavedParty().at(0)->Skills, (Names{"火星子", "乱抓", "月华", "萤光"}));
}

TEST_F(Detail, MovingKeepsTheRowSelectedAndAForgottenSkillStaysForgotten) {
    OpenPage(UIEntityInfoType::Skill);
    // The first row is selected when the page opens, and it cannot go higher.
    TapText("上移");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "乱抓", "撒娇", "萤光"}));
    // The selection stays on the row and not on the skill. After the first two skills change
    // places, the first row holds 乱抓, and that is the one forgotten.
    TapText("下移");
    TapText("遗忘");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "撒娇", "萤光"}));

    TapText("萤光");
    TapText("遗忘");
    // The selected row is empty now. Moving it must not bring the forgotten skill back.
    TapText("上移");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "撒娇"}));

    TapText("火星子");
    TapText("遗忘");
    // After the first tap the row holds 撒娇, the only skill left, so the second tap is refused.
    TapText("遗忘");
    Dismiss("不能遗忘最后一个技能！");
    EXPECT_EQ(fox->Skills, Names{"撒娇"});
}

TEST_F(Detail, NoOtherMonsterCanLearnWhatWasOfferedToOne) {
    OpenPage(UIEntityInfoType::Skill);
    TapText("萤光");
    TapText("回忆技能");
    // The list of skills to recall belongs to the fox and has to close when the bear is shown.
    game.Tap(NextArrow);
    game.ExpectAbsent("UIFormEntityInfoSkillStudyItem");
    ExpectNoText("萤光");

    game.Tap("UIFormEntityInfo.PartEntityInfo.ButtonMoves[0]");
    TapText("回忆技能");
    game.Tap("UIFormEntityInfoSkillStudyItem[0].ButtonStudy");
    ExpectText("已经没有留影石哦");
    WatchVideo();
    ExpectText("是否学习 【火星子】？");
    // The arrow is gone while the question is open, so the skill already paid for cannot go to
    // another monster.
    game.ExpectAbsent(NextArrow);
}

TEST_F(Detail, PagingOntoAnEmptyRowChoosesTheFirstSkillOfTheMonsterShown) {
    bear->Skills = {"啃咬", "萤光"};
    OpenPage(UIEntityInfoType::Skill);
    // Selects the fox's fourth row, which the bear with its two skills does not have.
    TapText("萤光");
    game.Tap(NextArrow);
    const auto title = engine::World::Find<UIFormEntityInfo>()->GetNode().FindChild("SkillInfoTitle");
    EXPECT_EQ(title->Get<engine::Text>()->GetText(), "啃咬");
    TapText("遗忘");
    EXPECT_EQ(bear->Skills, Names{"萤光"});
    EXPECT_EQ(fox->Skills, (Names{"火星子", "乱抓", "撒娇", "萤光"}));
}

TEST_F(Detail, ClosingReportsTheMonsterShownLast) {
    SaveEntityList reported;
    const auto report = EntityCallback::Unowned([&](const SaveEntityPtr& last) { reported.push_back(last); });
    UIFormEntityInfo::Open(fox, {.List = Record().Entitys(), .CallExit = report});
    game.Tap(NextArrow);
    game.Tap("UIFormEntityInfo.ButtonClose");
    EXPECT_EQ(reported, SaveEntityList{bear});
}

TEST_F(Detail, AMonsterFromATeamCodeShowsAsManyKnownTalentsAsThereAreChips) {
    // The unknown talent takes up no chip, so 300, fifth in the list, is shown as the fourth known
    // one.
    fox->Talents = {"没有这个", "116", "400", "401", "300", "500"};
    OpenPage(UIEntityInfoType::Base);
    ExpectText(DataSystem::GetTalent("300")->Name);
    TapText("夜猫子");
    ExpectText("夜猫子：");
}

TEST_F(Detail, SkillsThatTheTableLacksAreGoneFromTheSavedMonstersPage) {
    fox->Skills = {"x", "撒娇"};
    // 熊小子 learns 熊掌拍 at level 1 and 丢果子 at 3.
    bear->Skills = {"旧的熊掌拍"};
    const SaveEntityList party = SavedParty();
    for (const SaveEntityPtr& monster : party) {
        UIFormEntityInfo::Open(monster, {.List = party, .Page = UIEntityInfoType::Skill});
        ExpectText(monster->ID == "苏苏" ? "撒娇" : "丢果子");
        game.Tap("UIFormEntityInfo.ButtonClose");
    }
    EXPECT_EQ(party.at(1)->Skills, Names{"丢果子"});
}

// Whatever its species and level, a monster whose saved skills are all unknown can still win a battle.
TEST_F(Detail, AMonsterLeftWithoutSkillsKeepsTheLastItHasLearntThatCanKnockOutAnOpponent) {
    const std::vector<const DataEntity*> species = DataSystem::GetEntityValues();
    // Box slots are numbered through all pages: the quotient is the page and the remainder the
    // place on it. It returns a reference, so a monster can be put there by assignment.
    const auto slot = [](size_t position) -> SaveEntityPtr& {
        const auto perPage = static_cast<size_t>(GlobalSystem::Data().Player_Entity_Box_Number);
        return BoxSlot(static_cast<int>(position / perPage), static_cast<int>(position % perPage));
    };
    // What each species keeps at this level from the saved skills.
    const auto kept = [&](int level, const Names& saved) {
        for (size_t position = 0; position < species.size(); ++position) {
            slot(position) = SaveEntity::New(species[position]->ID, level);
            slot(position)->Skills = saved;
        }
        ESaveSystem::LoadPayload(SavePayload::Write(Record()));
        std::map<std::string, Names> skills;
        for (size_t position = 0; position < species.size(); ++position) {
            // The slot is looked up again because loading may have put a new monster there.
            skills[species[position]->ID] = slot(position)->Skills;
        }
        return skills;
    };

    // 萝卜兔 learns 撞击 at level 3, the thorn trap 种荆棘 at 6, the heal 晒太阳 at 9, 泼水 at 12, 萝卜炮 at 16 and the
    // hedge 编篱笆 at 20. 哈基咪 learns 撒娇 at 6, 手下留情 at 9, which always leaves a tenth of the opponent's HP,
    // 偷袭 at 21 and the buff 顺风 at 26.
    const std::tuple<std::string, int, std::string> named[] = {
        {"萝卜兔", 10, "撞击"}, {"萝卜兔", 12, "泼水"}, {"萝卜兔", 22, "萝卜炮"},
        {"哈基咪", 10, "撒娇"}, {"哈基咪", 28, "偷袭"},
    };
    for (const auto& [id, level, skill] : named) {
        EXPECT_EQ(kept(level, {"x"}).at(id), Names{skill}) << id << " " << level;
    }

    // None saved is repaired alike, without a line in the log for each.
    for (int level = 1; level <= GlobalSystem::Data().Entity_Level_Max; ++level) {
        const std::map<std::string, Names> skills = kept(level, {});
        for (const DataEntity* each : species) {
            const std::string at = fmt::format("{} at level {}", each->ID, level);
            const Names& known = skills.at(each->ID);
            // These assertions stop the test, since the lines below read the first skill and the
            // row found for it.
            ASSERT_EQ(known.size(), 1) << at;
            const std::vector<DataSkillStudy>& rows = each->SkillList;
            const auto learnt = std::ranges::find(rows, known[0], &DataSkillStudy::Skill);
            ASSERT_NE(learnt, rows.end()) << at;
            EXPECT_LE(learnt->Level, level) << at;
            EXPECT_TRUE(DataSystem::GetSkill(known[0])->CanKill()) << at;
            // No skill learnt after the kept one may be able to knock out an opponent, or the kept
            // one would not be the last. The walk ends at the first row above the level, so it
            // relies on rows in rising order of level.
            for (auto later = learnt + 1; later != rows.end() && later->Level <= level; ++later) {
                EXPECT_FALSE(DataSystem::GetSkill(later->Skill)->CanKill()) << at << ": " << later->Skill;
            }
        }
    }
}

TEST_F(Detail, VideosRaiseTwoIndividualValuesAndClearAnyEffort) {
    fox->SetStrive(DataEntityType::Speed, 40);
    const int speed = fox->SpeedMove();
    OpenPage(UIEntityInfoType::Attribute);
    game.Tap("UIFormEntityInfo.ButtonADStrives[5]");
    WatchVideo();
    // At this level 40 points of effort are worth 4 points of speed, and the video takes them all
    // away.
    EXPECT_EQ(fox->SpeedMove(), speed - 4);
    game.Tap("UIFormEntityInfo.ButtonADStrives[5]");
    Dismiss("努力值已经最低了");

    // Two values can be raised to the top grade. A third is refused before any video is offered.
    for (const int row : {0, 3}) {
        game.Tap(fmt::format("UIFormEntityInfo.ButtonADTalents[{}]", row));
        WatchVideo();
        EXPECT_EQ(fox->GetIndLevel(EntityStats[row]), "S");
    }
    game.Tap("UIFormEntityInfo.ButtonADTalents[1]");
    Dismiss("潜力已经到达上限了");
    game.Expect(NextArrow);
}

TEST_F(Detail, EverySkillAndTalentCanBeDescribed) {
    const auto form = UIFormEntityInfo::Open(fox);
    for (const DataSkill* skill : DataSystem::DictSkill().Values()) EXPECT_NO_THROW(form->OnSelectSkill(*skill, false));
    for (const DataTalent* talent : DataSystem::DictTalent().Values()) {
        fox->Talents = {talent->ID};
        // The form is filled again for each talent, so the first chip is the one under test. The
        // tip is closed before the next round.
        form->InitData(fox, false);
        game.Tap("UIFormEntityInfo.Talents[0]");
        game.Tap("UITipInfo.ButtonClose");
    }
}

}  // namespace
