/*
 * Opens the picker with some monsters excluded and records whom it hands back and whether it
 * reports being closed.
 */
#include "monsters/MonsterFixture.h"
#include "ui/tips/UITip.h"

namespace {

class Picker : public MonsterFixture {
protected:
    void OpenWithout(const SaveEntityList& excluded) {
        const auto pick = EntityCallback::Unowned([this](const SaveEntityPtr& monster) { picked.push_back(monster); });
        UISystem::GetTipEntitySelect(pick, excluded)->InitCall(Counting(closed));
    }
    void ChoosePage(std::string_view label) {
        game.Tap("UITipEntitySelect.DropBox");
        TapText(label);
    }

    const SaveEntityPtr bear = AddMonster("熊小子");
    SaveEntityList picked;
    int closed = 0;
};

TEST_F(Picker, APartyMonsterStaysSelectedAcrossPagesAndABoxMonsterDoesNot) {
    const SaveEntityPtr fox = AddToBox("苏苏", 3, 9), pig = AddToBox("小猪猪", 6, 0);
    OpenWithout({});
    // Labels count boxes from 1, so this is page 6, where the pig is. The bear stays selected all
    // the same.
    ChoosePage("7号箱子（1只）");
    TapText("就选它");

    // Nulls and repeats in the excluded list do no harm. Without the bear, the picker starts on
    // the fox in the box.
    OpenWithout({bear, nullptr, bear});
    ExpectText("妖怪：苏苏");
    ChoosePage("7号箱子（1只）");
    TapText("就选它");
    EXPECT_EQ(picked, (SaveEntityList{bear, pig}));
    // The closing callback belongs to leaving without a choice; a pick does not run it.
    EXPECT_EQ(closed, 0);
}

TEST_F(Picker, WithNobodyToPickItCanOnlyBeClosed) {
    OpenWithout({bear});
    ExpectText("不可选择");
    ExpectText("无妖怪箱子");
    EXPECT_FALSE(game.TryTap("UITipEntitySelectItem[0]"));
    TapText("就选它");
    game.Tap("UITipHint.ButtonClose");
    game.Tap("UITipEntitySelect.ButtonClose");
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(closed, 1);
}

}  // namespace
