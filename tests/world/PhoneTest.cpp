/*
 * Drives the phone's egg app by taps and checks what it shows against the save record. One test
 * renews a subscription until it can't be extended; the other prepares houses and an egg directly
 * in the record before opening the app.
 */
#include "world/EconomyTest.h"

class PhoneTest : public EconomyTest {
protected:
    static SavePhoneVip& Subscription() { return *Record().GetPhoneVip(UIPhoneType::Egg); }
    void OpenEggApp() {
        game->Tap("UIFormLevel.Buttons[6]");
        game->Tap("UIFormPhone.Items[0]");
    }
};

TEST_F(PhoneTest, ASubscriptionIsPaidWithMoneyOrAnAdvertisementUpToItsCap) {
    Record().SetDD(5999);
    OpenEggApp();
    TapText("孵蛋屋尚未订阅");
    game->Tap("UIFormPhoneVipItem.ButtonSubscribe");
    ExpectText("剩余：7天0小时");
    // The 5 extra hours make the cap visible: a renewal shows 14 days 5 hours, and a third week
    // would give 509 hours, but the saved value is 21 * 24 = 504.
    Subscription().ExpireHour += 5;
    TapText("续订");
    ExpectText("剩余：14天5小时");

    TapText("续订");
    ExpectText("嗒嗒币不足，是否观看广告订阅7天？");
    TapText("观看广告");
    WatchAd();
    EXPECT_FALSE(game->TryTap("UIFormPhoneVipItem.ButtonSubscribe"));
    LoseUnsaved();
    EXPECT_EQ(Subscription().LeftHour(), 21 * 24);
    // Two terms at 2000 leave 1999, one coin short of a third.
    EXPECT_EQ(Record().DD(), 1999);
}

TEST_F(PhoneTest, TheEggAppShowsTheSlotsOfVisitedHousesOnly) {
    AddStage(LevelType::Egg, "东屋");
    AddStage(LevelType::Egg, "西屋");
    Record().GetEggHouse("东屋")->EggVipExpireHour = GlobalCache::NowHour() + 30;
    Record().AddEgg(SaveEgg::New(2, SaveEntity::New("苏苏", 5), 26, "", "", SaveItemEntityType::Default, "东屋"));
    // This differs from the house's 30 hours, so the final label, 1 day 6 hours, can only come
    // from the house.
    Subscription().ExpireHour = GlobalCache::NowHour() + 5;

    OpenEggApp();
    ExpectText("未到达");
    EXPECT_FALSE(game->TryTap("UIFormPhoneEggItem[1]"));
    TapText("状态：1个在孵，0个完成");
    ExpectText("苏苏妖怪蛋");
    ExpectText("剩余时间：1天2时");
    TapText("返回");
    ExpectText("孵蛋屋VIP 1天6时");
}
