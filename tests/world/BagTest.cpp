/*
 * Works the bag's pages by taps: curing, discarding, equipping quick slots, hatching eggs and
 * teleporting. OpenPage picks a page by the number of its DataItemUseType and opens the bag first
 * if it is closed, so a test can also call it to change pages. Where a result has to be in the
 * save as well as in memory, LoseUnsaved comes before the checks.
 */
#include "world/EconomyTest.h"

class BagTest : public EconomyTest {
protected:
    void OpenPage(DataItemUseType page) {
        if (!game->IsVisible("UIFormBag")) game->Tap("UIFormLevel.Buttons[1]");
        game->Tap(fmt::format("UIFormBag.ButtonPages[{}]", ToInt(page)));
    }
};

TEST_F(BagTest, ACureIsUsedOnAMonsterAndAStackIsDiscardedWhole) {
    Give("治疗瓶", 3);
    const SaveEntityPtr monster = Record().Entitys().front();
    monster->HPNow = 1;
    OpenPage(DataItemUseType::Cure);
    game->Tap("UIFormBag.ButtonUse");
    game->Tap("UIFormCureItem[0]");
    game->Tap("UIFormCure.ButtonClose");
    EXPECT_GT(monster->HPNow, 1);
    EXPECT_EQ(Held("治疗瓶"), 2);

    game->Tap("UIFormBag.ButtonDelete");
    TapText("确定");
    EXPECT_EQ(Held("治疗瓶"), 0);
    game->ExpectAbsent("UIFormBag.ButtonUse");
}

TEST_F(BagTest, AQuickSlotTakesOnlyACureOrAGourdThatIsInView) {
    Give("高级葫芦", 1);
    Give("橙嗒果", 1);
    for (const auto& slot : Record().ItemEquips) slot->ID.clear();

    // Opening the gourd's page and then leaving it puts the gourd out of view. A tap on a slot
    // must not equip what was chosen on the page before.
    OpenPage(DataItemUseType::Catch);
    OpenPage(DataItemUseType::Skill);
    game->Tap("UIFormBag.EquipItems[3]");
    EXPECT_EQ(Record().ItemEquips[3]->ID, "");

    OpenPage(DataItemUseType::Exp);
    game->Tap("UIFormBag.EquipItems[3]");
    Dismiss("该类型道具无法装备！");

    OpenPage(DataItemUseType::Catch);
    game->Tap("UIFormBag.EquipItems[3]");
    EXPECT_EQ(Record().ItemEquips[3]->ID, "高级葫芦");
    game->Tap("UIFormBag.EquipItems[1]");
    Dismiss("该道具已经装备了！");
}

TEST_F(BagTest, EggsHatchOneAfterAnotherAndAreSavedWithTheirMonsters) {
    for (const char* species : {"战小飞", "苏苏", "苏苏", "苏苏"}) {
        PlayerSystem::AddItem(SaveItem::New(species, SaveItemEntityType::Default, 0, 0));
    }
    OpenPage(DataItemUseType::Entity);
    // Held counts all four eggs under one name, whatever their species. The second egg is picked
    // once and the button tapped twice, so after the first hatching the choice must stay among the
    // 苏苏 eggs and not fall back to 战小飞. Four eggs less two leave two.
    game->Tap("UIFormBagItem[1]");
    game->Tap("UIFormBag.ButtonUse2");
    game->Tap("UIFormBag.ButtonUse2");

    LoseUnsaved();
    EXPECT_EQ(std::ranges::count(Record().Entitys(), "苏苏", &SaveEntity::ID), 2);
    EXPECT_EQ(Held("妖怪蛋"), 2);
}

TEST_F(BagTest, AnEggWithoutRoomIsLostWithItsOwnMessage) {
    while (Record().AddEntity(SaveEntity::New("小猪猪", 1)) != AddEntityType::None) continue;
    // By now the loop has filled every place, as AddEntity returned None. The egg is used up all
    // the same, which the count of 0 confirms.
    PlayerSystem::AddItem(SaveItem::New("苏苏", SaveItemEntityType::Default, 0, 0));
    OpenPage(DataItemUseType::Entity);
    game->Tap("UIFormBag.ButtonUse2");
    Dismiss("仓库满了哦");
    EXPECT_EQ(Held("妖怪蛋"), 0);
}

TEST_F(BagTest, ATeleportIsSpentOnlyIfItsMapExists) {
    Give("青芽原传送符", 1);
    GlobalCache::LevelNodeUI() = "关口";
    auto& stone = const_cast<DataItem&>(*DataSystem::GetItem("青芽原传送符"));
    OpenPage(DataItemUseType::OtherUse);

    stone.SetData(DataItemType::Value, 99);
    game->Tap("UIFormBag.ButtonUse");
    TapText("确定");
    // The first try has already read 99 by now. The item's data is shared, so without this line
    // the second use would look for the same missing map.
    stone.SetData(DataItemType::Value, 0);
    Dismiss("传送的目的地不存在。");
    EXPECT_EQ(Held("青芽原传送符"), 1);

    game->Tap("UIFormBag.ButtonUse");
    TapText("确定");
    LoseUnsaved();
    EXPECT_EQ(GlobalCache::LevelNodeUI(), "家");
    EXPECT_EQ(Held("青芽原传送符"), 0);
}
