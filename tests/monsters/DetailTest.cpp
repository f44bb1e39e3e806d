#include "engine/widgets/Text.h"
#include "monsters/MonsterFixture.h"
#include "monsters/detail/UIFormEntityInfo.h"

namespace {

constexpr const char* NextArrow = "UIFormEntityInfo.PartEntityInfo.ButtonMoves[1]";

class Detail : public MonsterFixture {
protected:
    Detail() { fox->Skills = {"火星子", "乱抓", "撒娇", "萤光"}; }

    void OpenPage(UIEntityInfoType page) { UIFormEntityInfo::Open(fox, {.List = Record().Entitys(), .Page = page}); }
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
    EXPECT_EQ(SavedParty().at(0)->Skills, (Names{"火星子", "乱抓", "月华", "萤光"}));
}

TEST_F(Detail, MovingKeepsTheRowSelectedAndAForgottenSkillStaysForgotten) {
    OpenPage(UIEntityInfoType::Skill);
    TapText("上移");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "乱抓", "撒娇", "萤光"}));
    TapText("下移");
    TapText("遗忘");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "撒娇", "萤光"}));

    TapText("萤光");
    TapText("遗忘");
    TapText("上移");
    EXPECT_EQ(fox->Skills, (Names{"火星子", "撒娇"}));

    TapText("火星子");
    TapText("遗忘");
    TapText("遗忘");
    Dismiss("不能遗忘最后一个技能！");
    EXPECT_EQ(fox->Skills, Names{"撒娇"});
}

TEST_F(Detail, NoOtherMonsterCanLearnWhatWasOfferedToOne) {
    OpenPage(UIEntityInfoType::Skill);
    TapText("萤光");
    TapText("回忆技能");
    game.Tap(NextArrow);
    game.ExpectAbsent("UIFormEntityInfoSkillStudyItem");
    ExpectNoText("萤光");

    game.Tap("UIFormEntityInfo.PartEntityInfo.ButtonMoves[0]");
    TapText("回忆技能");
    game.Tap("UIFormEntityInfoSkillStudyItem[0].ButtonStudy");
    ExpectText("已经没有留影石哦");
    WatchVideo();
    ExpectText("是否学习 【火星子】？");
    game.ExpectAbsent(NextArrow);
}

TEST_F(Detail, PagingOntoAnEmptyRowChoosesTheFirstSkillOfTheMonsterShown) {
    bear->Skills = {"啃咬", "萤光"};
    OpenPage(UIEntityInfoType::Skill);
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

TEST_F(Detail, VideosRaiseTwoIndividualValuesAndClearAnyEffort) {
    fox->SetStrive(DataEntityType::Speed, 40);
    const int speed = fox->SpeedMove();
    OpenPage(UIEntityInfoType::Attribute);
    game.Tap("UIFormEntityInfo.ButtonADStrives[5]");
    WatchVideo();
    EXPECT_EQ(fox->SpeedMove(), speed - 4);
    game.Tap("UIFormEntityInfo.ButtonADStrives[5]");
    Dismiss("努力值已经最低了");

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
        form->InitData(fox, false);
        game.Tap("UIFormEntityInfo.Talents[0]");
        game.Tap("UITipInfo.ButtonClose");
    }
}

}  // namespace
