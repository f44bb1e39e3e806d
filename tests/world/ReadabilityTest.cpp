#include "data/DataSystem.h"
#include "support/GameFixture.h"
#include "ui/UISystem.h"
#include "world/map/UIFormMap.h"

namespace {

// Texts shrink to fit their boxes, so each screen of the road shows whether its layout leaves them room to be read.
class RoadScreens : public GameFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    RoadScreens() : GameFixture(GetParam().first, GetParam().second) {
        Record().InitSelect = -1;
        PlayerSystem::SetActiveShow();  // keeps the day's events from opening over the village
    }

    void ExpectReadable(const std::string& screen) {
        Shot(screen);
        EXPECT_EQ(UnreadableTexts(), std::vector<std::string>{}) << screen;
    }
};
INSTANTIATE_TEST_SUITE_P(Sizes, RoadScreens, testing::Values(std::pair(1280, 720), std::pair(2340, 1080)));

TEST_P(RoadScreens, LeaveEveryTextReadable) {
    game.TapUntil("UIStartOpeningControl.TFMain", Quoted("开始冒险"));
    ExpectReadable("road-menu");
    TapText("开始冒险");
    ExpectReadable("road-starter");
    game.Tap("UIFormEntitySelect.ButtonStart");
    game.Tap("UITipHint.ButtonClose");
    game.Tap("UITipAward.ButtonClose");
    ExpectReadable("road-node");

    TapText("地图");
    ExpectReadable("road-map");
    TapText("图例");
    ExpectReadable("road-legend");
    game.Tap("UIFormMap.ButtonClose");

    TapText("帮助");
    for (int page = 0; page < 7; ++page) {
        game.Tap(fmt::format("UIFormHelp.PageItems[{}]", page));
        ExpectReadable(fmt::format("road-help-{}", page));
    }
    game.Tap("UIFormHelp.ButtonClose");
    game.Tap("UIFormLevel.ButtonClose");
    TapText("制作");
    ExpectReadable("road-credits");
}

// Every node of every land visited: the most that a map ever has to show.
TEST_P(RoadScreens, LeaveEveryNameOnAFullMapReadable) {
    for (const DataMap* map : DataSystem::DictMap().Values()) {
        GlobalCache::InitHome(map->ID, map->Items.front().ID, false);
        for (const DataMapItem& node : map->Items) PlayerSystem::SetMapNodeTouched(map->ID, node.ID);
        const auto form = UISystem::OpenForm<UIFormMap>();
        form->Init(nullptr);
        ExpectReadable("road-map-" + map->ID);
        form->OnClose();
    }
}

}  // namespace
