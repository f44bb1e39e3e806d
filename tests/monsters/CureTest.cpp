/*
 * Plays the cure form as a user would: an item or a free cure opens it, a tap on a party slot
 * applies it, and dialogues are dismissed by their text. The tests then check the monster and the
 * number of items left, above all that an item without effect is not used up.
 */
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "monsters/MonsterFixture.h"
#include "monsters/detail/UIFormEntityInfo.h"

namespace {

constexpr const char* FirstSlot = "UIFormCure.Items[0]";

class Cure : public MonsterFixture {
protected:
    // Added while the fixture is built, so the bear is in the first slot in these tests.
    const SaveEntityPtr bear = AddMonster("熊小子", 5);
};

TEST_F(Cure, OneTapHealsThePartyAndLeavesItsEmptySlotsAlone) {
    const SaveEntityPtr fox = AddMonster("苏苏", 20);
    fox->HPNow = 0;
    UISystem::OpenForm<UIFormCure>()->Init(UIFormCureType::Cure);
    game.Tap(FirstSlot);
    // The slot does not react while the healing plays, and is free again after the wait of 2.1 s.
    EXPECT_FALSE(game.TryTap(FirstSlot));
    game.Wait(2.1f);
    ExpectText(fmt::format("{0}/{0}", fox->HP()));
    EXPECT_FALSE(game.TryTap("UIFormCure.Items[2]"));
    EXPECT_TRUE(game.TryTap(FirstSlot));
}

TEST_F(Cure, AnItemThatWouldBeWastedIsRefusedAndKept) {
    // Sets the bear up so that the items below have nothing to do: it is at the highest level, its
    // attack effort is full, and its main talent is already the one that the pill would give.
    bear->Level = 80;
    bear->SetTalent2("500");
    bear->SetStrive(DataEntityType::Att, 99);
    bear->InitData();
    const std::pair<const char*, const char*> cases[] = {
        {"治疗瓶", "非常健康"},         {"物攻果", "该妖怪努力值已经到达上限"}, {"速度扁果", "不能再减少"},
        {"橙嗒果", "等级已经到达上限"}, {"嗜血丹", "特性无需进行修改"},         {"穿杨丹", "无法对该妖怪使用"},
    };
    for (const auto& [item, reason] : cases) {
        UseItem(item, 1);
        game.Tap(FirstSlot);
        Dismiss(reason);
        EXPECT_EQ(PlayerSystem::GetItemNumber(item), 1) << item;
        game.Tap("UIFormCure.ButtonClose");
    }
}

TEST_F(Cure, APotionHealsAndAPillChangesTheMainTalent) {
    bear->HPNow = 1;
    UseItem("治疗瓶", 2);
    game.Tap(FirstSlot);
    // The potion gives 50, so 1 becomes 51 unless the bear's maximum is lower.
    EXPECT_EQ(bear->HPNow, std::min(51, bear->HP()));
    ExpectText("治疗瓶 x1");
    game.Tap("UIFormCure.ButtonClose");

    bear->SetTalent2("509");
    UseItem("嗜血丹", 2);
    game.Tap(FirstSlot);
    Dismiss("特性变成了");
    EXPECT_EQ(bear->Talent(), "500");
    EXPECT_EQ(PlayerSystem::GetItemNumber("嗜血丹"), 1);
}

// The efforts set here add up to 250. Only 6 more points fit, so attack goes from 20 to 26
// whatever two fruits would give.
TEST_F(Cure, TheEffortCountEndsOnWhatTheTotalCapAllowed) {
    bear->SetStrive(DataEntityType::HP, 99);
    bear->SetStrive(DataEntityType::Def, 99);
    bear->SetStrive(DataEntityType::Def2, 32);
    bear->SetStrive(DataEntityType::Att, 20);
    UseItem("物攻果", 2, true);
    game.Tap(FirstSlot);
    EXPECT_EQ(bear->StriveAtt(), 26);
    const auto attackRow = engine::World::Find<UIFormEntityInfo>()->GetNode().FindChild("Rows")->Children().at(1).get();
    const auto shown = [&] { return std::stoi(attackRow->FindChild("Effort")->Get<engine::Text>()->GetText()); };
    // The number on the page is animated. Waiting in vain for more than 26 shows that it does not
    // run past the real value on its way.
    EXPECT_FALSE(game.WaitFor([&] { return shown() > 26; }, 2.5f));
    EXPECT_EQ(shown(), 26);
    game.Tap("UIFormEntityInfo.ButtonClose");
    game.ExpectAbsent("UIFormCure");
}

TEST_F(Cure, ASkillBookIsUsedUpOnlyByLearning) {
    bear->Skills = {"熊掌拍"};
    UseItem("狐火秘籍", 1);
    game.Tap(FirstSlot);
    TapText("放弃");
    game.ExpectAbsent("UIFormCure");
    EXPECT_EQ(PlayerSystem::GetItemNumber("狐火秘籍"), 1);

    UseItem("狐火秘籍", 1);
    game.Tap(FirstSlot);
    TapText("学习");
    EXPECT_EQ(bear->Skills, (Names{"熊掌拍", "狐火"}));
    // The book kept from the first try and the new one make two, and learning takes one.
    EXPECT_EQ(PlayerSystem::GetItemNumber("狐火秘籍"), 1);
}

// The three players differ in when they close the monster's page: they do not open it, close it
// after the prompt, or close it before. In all three the prompt to learn comes, the dialogue is
// not repeated and the callback runs once.
TEST_F(Cure, TheLastFruitStillBringsTheLevelUpPromptsAndOneDialogue) {
    enum class Player { StaysInTheList, WatchesTheBar, LeavesTheBar };
    for (const Player player : {Player::StaysInTheList, Player::WatchesTheBar, Player::LeavesTheBar}) {
        bear->Level = 8;
        // One point short, so a single fruit is enough for a new level.
        bear->Exp = bear->ExpMax() - 1;
        int closed = 0;
        UseItem("橙嗒果", 1, player != Player::StaysInTheList)->InitReCall(Counting(closed));
        game.Tap(FirstSlot);
        ExpectText("橙嗒果 已用尽！");
        TapText("确定");
        if (player == Player::LeavesTheBar) game.Tap("UIFormEntityInfo.ButtonClose");
        game.Until(Quoted("是否学习"), 3);
        // Giving up leaves the skill unlearnt, so the next round can prompt for it again.
        TapText("放弃");
        if (player == Player::WatchesTheBar) game.Tap("UIFormEntityInfo.ButtonClose");
        ExpectNoText("已用尽");
        game.ExpectAbsent("UIFormEntityInfo");
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(Cure, TheUsedUpDialogueIsRaisedOnceAlsoByALevelWithoutPrompts) {
    bear->Level = 10;
    bear->Exp = bear->ExpMax() - 1;
    UseItem("橙嗒果", 1);
    game.Tap(FirstSlot);
    TapText("确定");
    ExpectNoText("已用尽");
}

}  // namespace
