/*
 * Walks once through the settings, bag, events, shops, phone, realm and arena, and at each stop
 * asks the fixture for texts that can't be read. The constructor stocks the record beforehand, so
 * that lists and counters are at their widest. It is a single long test: each stop starts from the
 * screen that the last one left, so forms must be closed in the order in which they were opened.
 * The suite repeats the walk for each window size.
 */
#include "support/GameFixture.h"
#include "world/settings/CommandConsole.h"

namespace {

// Texts shrink to fit their boxes, so each screen of the economy shows, with a full bag and the longest names that
// its lists hold, whether its layout leaves them room to be read.
class EconomyScreens : public GameFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    EconomyScreens() : GameFixture(GetParam().first, GetParam().second) {
        Record().InitSelect = -1;
        PlayerSystem::SetActiveShow();  // keeps the day's events from opening over the node screen
        for (const char* id : {"超大治疗瓶", "仙金葫芦", "九尾狐之心", "烟雨泽传送符", "小物攻扁果", "山海晶石"}) {
            // A stack holds at most 999, so this also gives the counter its longest number.
            PlayerSystem::AddItem(SaveItem::New(id, 999));
        }
        PlayerSystem::AddItem(SaveItem::New("战天应龙", SaveItemEntityType::Star, 6, 0));
        PlayerSystem::AddDD(9999);
        PlayerSystem::AddEntity(SaveEntity::New("战天应龙", 80), EntityCatchType::Lev6, {});
    }

    void ExpectReadable(const std::string& screen) {
        Shot(screen);
        // Comparing with an empty list makes a failure print the texts themselves. As an EXPECT it
        // lets the walk go on, so one run reports every bad screen.
        EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{}) << screen;
    }
    // Leaves the node screen for the menu, jumps, and comes back to the node jumped to.
    void GoTo(const std::string& map, const std::string& node) {
        game.Tap("UIFormLevel.ButtonClose");
        CommandConsole::Run(fmt::format("go {} {}", map, node));
        game.Tap("UITipHint.ButtonClose");
        Arrive();
    }
    // Whatever the arrival brings is turned down.
    void Arrive() {
        TapText("开始冒险");
        game.Reach("UIFormLevel.ButtonClose", {"UITipSelect.ButtonClose", "UITipHint.ButtonClose"});
    }
};
// 1280 by 720 is 16:9, while 2340 by 1080 is far wider for its height, so the layout is tried at
// two shapes and not merely at two scales.
INSTANTIATE_TEST_SUITE_P(Sizes, EconomyScreens, testing::Values(std::pair(1280, 720), std::pair(2340, 1080)));

TEST_P(EconomyScreens, LeaveEveryTextReadable) {
    game.TapUntil("UIStartOpeningControl.TFMain", Quoted("开始冒险"));
    TapText("开始冒险");
    game.Tap("UIFormEntitySelect.ButtonStart");
    game.Tap("UITipHint.ButtonClose");
    game.Tap("UITipAward.ButtonClose");
    game.Tap("UIFormLevel.ButtonClose");
    TapText("设置");
    ExpectReadable("economy-settings");
    game.Tap("UIFormSet.ButtonClose");

    TapText("背包");
    // These are numbers of DataItemUseType, by which the bag orders its page buttons.
    for (const int page : {0, 1, 3, 5, 8, 9}) {
        game.Tap(fmt::format("UIFormBag.ButtonPages[{}]", page));
        ExpectReadable(fmt::format("economy-bag-{}", page));
    }
    game.Tap("UIFormBag.ButtonClose");

    TapText("活动");
    for (int tab = 0; tab < 7; ++tab) {
        game.Tap(fmt::format("UIFormActive.PageItems[{}]", tab));
        ExpectReadable(fmt::format("economy-events-{}", tab));
    }
    // The loop ended on tab 6, so the lottery's tab has to be opened again to reach its odds.
    game.Tap("UIFormActive.PageItems[1]");
    game.Tap("UIFormActivePlay.ButtonOdds");
    ExpectReadable("economy-odds");
    game.Tap("UITipAwardOdds.ButtonClose");
    game.Tap("UIFormActive.PageItems[6]");
    TapText("山海小铺");
    ExpectReadable("economy-fox-shop");
    game.Tap("UIFormStore.ButtonClose");
    game.Tap("UIFormActive.ButtonClose");

    // The forms so far were opened from the menu. The pedlar and the phone belong to the node
    // screen, so the adventure has to be resumed first.
    Arrive();
    TapText("货郎担");
    TapText("购物");
    ExpectReadable("economy-store");
    game.Tap("UIFormStore.ButtonClose");

    TapText("手机");
    ExpectReadable("economy-phone");
    // The first tap meets the lock and brings up the subscription. Only after subscribing does the
    // same entry open the eggs, so the three shots depend on this order.
    TapText("孵蛋屋");
    ExpectReadable("economy-phone-locked");
    game.Tap("UIFormPhoneTip.ButtonClose");
    ExpectReadable("economy-phone-subscription");
    TapText("订阅");
    game.Tap("UIFormPhone.ButtonBack");
    TapText("孵蛋屋");
    ExpectReadable("economy-phone-eggs");
    game.Tap("UIFormPhone.ButtonClose");

    GoTo("青芽原", "葫芦洞");
    TapText("葫中天");
    game.Tap("UIFormLevel.ButtonStart");
    ExpectReadable("economy-realm-entry");
    game.Tap("UITipSceret.ButtonStart");
    ExpectReadable("economy-realm");
    game.Tap("UIFormSecret.ButtonStore");
    ExpectReadable("economy-realm-shop");
    game.Tap("UIFormStore.ButtonClose");
    game.Tap("UIFormSecret.ButtonOver");
    ExpectReadable("economy-realm-leave");
    // Leaving takes two confirmations, then a tip and the entry form remain. All must be gone
    // before GoTo can tap the node screen's own close button.
    TapText("确定");
    TapText("确定");
    game.Tap("UITipHint.ButtonClose");
    game.Tap("UITipSceret.ButtonClose");

    GoTo("烟雨泽", "水上戏台");
    TapText("戏台擂台");
    game.Tap("UIFormLevel.ButtonStart");
    game.Tap("UIFormPvp.ButtonCreate");
    game.Tap("UIFormPvp.Buttons[1]");
    ExpectReadable("economy-arena");
}

}  // namespace
