/*
 * Buys from a stall through its screen and compares stock labels, refusals and messages with the
 * goods and money held afterwards. Visit puts the stall on the map and opens it, so money is set
 * beforehand.
 */
#include "world/EconomyTest.h"

class StoreTest : public EconomyTest {
protected:
    void Visit(SaveItemList rows) {
        map->Stores = {{.ID = "小摊", .Name = "小摊", .Items = std::move(rows)}};
        AddStage(LevelType::Store, "小摊");
        StartStage("小摊");
    }

    // Taken from the game's data, so the sums below hold whatever a gourd costs.
    const int price = DataSystem::GetItem("木葫芦")->Gold();
};

TEST_F(StoreTest, MoneyBuysFromTheStockWhichARestockOrATabChangeRestores) {
    // Pays for one gourd, then two, then the 200 of the restock, ending at exactly 0. The gourd
    // bought by advertisement is the fourth one held.
    Record().SetDD(3 * price + 200);
    Visit({SaveItem::New("木葫芦", 3), SaveItem::New("治疗瓶", 999)});
    game->Tap("UIFormStoreItem.ButtonBuy");
    TakeAward();
    ExpectText("库存:2");
    TapText("治疗");
    game->Tap("UIFormStoreItem.ButtonBuyAll");
    Dismiss("嗒嗒币不够哦。");
    ExpectText("库存:999");

    TapText("捕捉");
    ExpectText("库存:3");
    game->Tap("UIFormStoreItem.ButtonBuyAD");
    WatchAd();
    TakeAward();
    game->Tap("UIFormStoreItem.ButtonBuyAll");
    TakeAward();
    ExpectText("已售罄");
    EXPECT_FALSE(game->TryTap("UIFormStoreItem.ButtonBuyAD"));

    TapText("200 刷新");
    ExpectText("库存:3");
    LoseUnsaved();
    EXPECT_EQ(Held("木葫芦"), 4);
    EXPECT_EQ(Record().DD(), 0);
}

TEST_F(StoreTest, BuyingInQuantityIgnoresTheStock) {
    // Money for exactly 12, four times the stock of 3.
    Record().SetDD(12 * price);
    Visit({SaveItem::New("木葫芦", 3)});
    game->Drag("UIFormStore.PartSliderNumber", {200, 0});
    ExpectText("12个");
    game->Tap("UIFormStore.ButtonBuy");
    ExpectText("库存:3");
    EXPECT_EQ(Held("木葫芦"), 12);
    EXPECT_EQ(Record().DD(), 0);
}

TEST_F(StoreTest, AnItemPriceIsTakenInFullAcrossStacks) {
    Give("灵力碎片", 1600);
    Visit({SaveItem::New("仙金葫芦", 5)->SetMoney("灵力碎片", 1500)});
    // 1600 pieces cover one gourd at 1500, so buying all takes 1 of the 5 and leaves 100.
    game->Tap("UIFormStoreItem.ButtonBuyAll");
    TakeAward();
    game->Tap("UIFormStoreItem.ButtonBuy");
    Dismiss("灵力碎片不够哦。");
    LoseUnsaved();
    EXPECT_EQ(Held("仙金葫芦"), 1);
    EXPECT_EQ(Held("灵力碎片"), 100);
}

TEST_F(StoreTest, AnEmptyStoreIsRefusedAndCostsNoHour) {
    const int hour = GlobalCache::NowHour();
    Visit({});
    Dismiss("商店暂无商品。");
    EXPECT_EQ(GlobalCache::NowHour(), hour);
    // The node screen must still respond after the refusal.
    StartStage("告示");
    ExpectText("今日放行。");
}
