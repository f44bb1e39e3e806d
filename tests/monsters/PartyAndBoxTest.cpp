/*
 * Moves, sorts and releases monsters in the box and the party, and compares the record's slots
 * with what was tapped. A tap on a monster takes it in hand and a tap on another slot puts it
 * there, so several tests tap an empty slot to learn who, if anyone, is still held.
 */
#include "monsters/MonsterFixture.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/party/UIFormEntityBag.h"

namespace {

class Box : public MonsterFixture {
protected:
    void TapSlot(int index) { game.Tap(fmt::format("UIFormPCBox.list[{}]", index)); }

    const SaveEntityPtr leader = AddMonster("熊小子");
};

TEST_F(Box, TheLastPartyMonsterCanBeSwappedAcrossPagesButNotPutAway) {
    const SaveEntityPtr fox = AddToBox("苏苏", 3, 7);
    Open<UIFormPCBox>();
    game.Tap("UIFormPCBox.listBag[0]");
    // An empty slot would take the only party monster and leave the party empty, so this is
    // refused.
    TapSlot(0);
    Dismiss("背包必须要有一只精灵！");

    game.Tap("UIFormPCBox.listBag[0]");
    game.Tap("UIFormPCBox.ButtonPages[3]");
    TapSlot(7);
    // A swap is allowed because the fox takes the leader's place.
    EXPECT_EQ(Record().Entitys(), SaveEntityList{fox});
    EXPECT_EQ(BoxSlot(3, 7), leader);
}

TEST_F(Box, SortingDropsTheMonsterInHand) {
    const SaveEntityPtr fox = AddToBox("苏苏", 0, 1), pig = AddToBox("小猪猪", 0, 2);
    Open<UIFormPCBox>();
    TapSlot(1);
    TapText("整理");
    // Sorting moved the fox from slot 1 to 0. If it were still in hand, this tap would carry it to
    // slot 9.
    TapSlot(9);
    EXPECT_EQ(BoxSlot(0, 0), fox);
    EXPECT_EQ(BoxSlot(0, 1), pig);
    game.ExpectAbsent("UIFormPCBox.SelectUI");
}

TEST_F(Box, ReleasingAllSparesTheRareTheLockedAndTheOneInHand) {
    for (int i = 0; i < 7; ++i) AddToBox("苏苏", 0, i);
    const GlobalConfigData& config = GlobalSystem::Data();
    BoxSlot(0, 1)->AddTalentVal(4);
    BoxSlot(0, 2)->AddTalentVal(5);
    BoxSlot(0, 3)->AddTalent(config.Entity_Data_Boss_ID, true);
    BoxSlot(0, 4)->AddTalent(config.Entity_Data_Star_ID, true);
    BoxSlot(0, 5)->IsLock = true;
    Open<UIFormPCBox>();
    TapSlot(6);
    for (const char* button : {"批量放生", "全选", "确认放生", "确定"}) TapText(button);
    // Slots 0 and 1 are emptied: a talent value of 4 does not protect, while 5 does. Slots 3 to 6
    // are spared as boss, star, locked and in hand.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(BoxSlot(0, i) == nullptr, i < 2) << i;
    EXPECT_EQ(PlayerSystem::GetItemNumber("橙嗒果"), 2);
}

TEST_F(Box, TheCardLiftsWhomTheDetailFormShowedLastAndForgetsWhomItReleased) {
    AddToBox("苏苏", 0, 0);
    const SaveEntityPtr pig = AddToBox("小猪猪", 0, 5);
    Open<UIFormPCBox>();
    TapSlot(0);
    TapText("查看详情");
    // Steps from the fox to the pig inside the detail form, so the pig is the one in hand
    // afterwards.
    game.Tap("UIFormEntityInfo.PartEntityInfo.ButtonMoves[1]");
    game.Tap("UIFormEntityInfo.ButtonClose");
    TapSlot(9);
    EXPECT_EQ(BoxSlot(0, 9), pig);

    TapText("放生");
    EXPECT_EQ(BoxSlot(0, 9), nullptr);
    ExpectNoText("小猪猪");
}

using Party = MonsterFixture;

TEST_F(Party, TheSelectionFollowsAMonsterThroughEmptySlots) {
    const SaveEntityPtr bear = AddMonster("熊小子"), fox = AddMonster("苏苏");
    Open<UIFormEntityBag>();
    // The first move swaps the bear with the fox; the later ones cross empty slots, where a
    // selection tied to the neighbour would lose it.
    for (int i = 0; i < 5; ++i) TapText("下移");
    EXPECT_EQ(Record().Entitys(), (SaveEntityList{fox, bear}));
    game.Expect("UIFormEntityBag.Items[4].ImageIcon");
    EXPECT_FALSE(game.TryTap("UIFormEntityBag.Items[1]"));
}

TEST_F(Party, AReleaseNeedsAStandInAndForARareMonsterASecondYes) {
    const SaveEntityPtr bear = AddMonster("熊小子"), fox = AddMonster("苏苏");
    const auto release = [this] {
        game.Tap("UIFormEntityBag.Buttons[4]");
        TapText("放生");
    };
    Open<UIFormEntityBag>();
    fox->HPNow = 0;
    release();
    Dismiss("这是最后一只精灵了");

    fox->HPNow = 1;
    bear->IsLock = true;
    release();
    Dismiss("已经锁定");

    bear->IsLock = false;
    bear->AddTalentVal(4);
    release();
    // The first yes only brings up the second question; nobody has left yet.
    EXPECT_EQ(Record().Entitys().size(), 2u);
    TapText("确定");
    EXPECT_EQ(Record().Entitys(), SaveEntityList{fox});
}

}  // namespace
