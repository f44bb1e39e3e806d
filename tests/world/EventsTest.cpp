/*
 * Plays the daily gift, the lottery, the two ladders of monster awards and the daily store on the
 * tabs of UIFormActive. Tests set the stored counters or goods directly to start just short of the
 * point of interest, then tap on from there. Most reload the save before checking, since a reward
 * and the counter that guards it must both have been written.
 */
#include "world/EconomyTest.h"
#include "world/events/UIFormActive.h"

class EventsTest : public EconomyTest {
protected:
    void OpenTab(UIActiveType tab) {
        // The button lies on the node screen, so it is tapped only while the form is closed;
        // otherwise only the tab changes.
        if (!game->IsVisible("UIFormActive")) game->Tap("UIFormLevel.Buttons[4]");
        game->Tap(fmt::format("UIFormActive.PageItems[{}]", ToInt(tab)));
    }
    static int Pity() { return PlayerSystem::GetActiveKeyNoClear("PlayBD"); }
};

TEST_F(EventsTest, AnAdvertisementTriplesTheGiftAndTheLastGiftLeadsToTheFirst) {
    PlayerSystem::SetActiveKeyNoClear("DayIndex", 4);
    OpenTab(UIActiveType::Day);
    game->Tap("UIFormActiveDay.ButtonAwardAD");
    WatchAd();
    LoseUnsaved();
    EXPECT_EQ(Held("太极葫芦"), 3);
    EXPECT_EQ(PlayerSystem::GetActiveKey("Day"), 1);
    EXPECT_EQ(PlayerSystem::GetActiveKeyNoClear("DayIndex"), 0);
}

TEST_F(EventsTest, TheLotteryCountsUpToItsPityPrize) {
    // The advertisement's draw costs no shards, and with the first paid draw it brings the count
    // from 184 to 197. The second paid draw reaches 200, gives the prize and sets the count back
    // to 0. Two draws at 20 leave 19 of the 59 shards, too few for a third.
    Give("灵力碎片", 59);
    PlayerSystem::SetActiveKeyNoClear("PlayBD", 184);
    OpenTab(UIActiveType::Play);
    game->Tap("UIFormActivePlay.ButtonAwardAD");
    WatchAd();
    TakeAward();
    game->Tap("UIFormActivePlay.ButtonAward");
    TakeAward();
    ExpectText("保底次数：(197/200)");
    EXPECT_EQ(Held("闪光妖怪蛋"), 0);

    game->Tap("UIFormActivePlay.ButtonAward");
    TakeAward();
    game->Tap("UIFormActivePlay.ButtonAward");
    Dismiss("拥有的灵力碎片不足");
    LoseUnsaved();
    EXPECT_EQ(Held("闪光妖怪蛋"), 1);
    EXPECT_EQ(Held("灵力碎片"), 19);
    EXPECT_EQ(Pity(), 0);
}

TEST_F(EventsTest, EachLadderIsClimbedInOrderAndByItself) {
    for (const auto& [tab, steps] : {std::pair{UIActiveType::Entity, 4}, {UIActiveType::EntityStore, 3}}) {
        OpenTab(tab);
        for (int step = 0; step < steps; ++step) {
            // Every other step is tried before each climb, so neither a later step nor one already
            // taken may answer a tap.
            for (int other = 0; other < steps; ++other) {
                if (other == step) continue;
                EXPECT_FALSE(game->TryTap(fmt::format("UIFormActiveEntityItem[{}].ButtonAward", other)));
            }
            game->Tap(fmt::format("UIFormActiveEntityItem[{}].ButtonAward", step));
            WatchAd();
            TakeAward();
        }
        game->ExpectAbsent("\"未解锁\"");
    }
    game->Tap("UIFormActiveEntityStore.ButtonStore");
    ExpectText("山海晶石");
    LoseUnsaved();
    // Four steps on the first ladder and three on the second give one egg each.
    EXPECT_EQ(Held("妖怪蛋"), 7);
}

TEST_F(EventsTest, TheDailyStoreStaysSoldOut) {
    Record().ActiveStoreGoods = {SaveItem::New("木葫芦", 2)};
    OpenTab(UIActiveType::Store);
    game->Tap("UIFormStoreItem.ButtonBuyAll");
    TakeAward();
    game->Tap("UIFormActive.ButtonClose");
    LoseUnsaved();
    OpenTab(UIActiveType::Store);
    ExpectText("已售罄");
    EXPECT_EQ(Held("木葫芦"), 2);
}

TEST_F(EventsTest, ANewDayBringsTheNextGiftAndOpensTheFormByItself) {
    OpenTab(UIActiveType::Day);
    TapText("领取礼物");
    TakeAward();
    game->Tap("UIFormActive.ButtonClose");
    game->Tap("UIFormLevel.ButtonClose");
    playtest::Driver::SetDate({2025, 6, 16});
    // The new date is noticed on loading. No tab is opened after this, so the gift's button can be
    // there only if the form came up by itself.
    GlobalCache::LoadSave();
    TapText("开始冒险");
    TapText("领取礼物");
    EXPECT_EQ(Held("玄紫葫芦"), 5);
    EXPECT_EQ(Held("未知妖怪蛋"), 1);
}
