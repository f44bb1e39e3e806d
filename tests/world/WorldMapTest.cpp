/*
 * Checks the world map in three layers: the grid cells and link lines computed from node links,
 * the text that describes a stage, and the opened map screen. The layout tests build small maps of
 * their own and need no running game. The others edit the fixture's map in place before asking for
 * the text or opening the form.
 */
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UISystem.h"
#include "world/RoadTest.h"
#include "world/map/MapLayout.h"
#include "world/map/MapStageInfo.h"
#include "world/map/UIFormMap.h"

namespace {

// Links go left, up, down, right, and an empty string means no neighbour. Up adds 1 to a cell's y.
DataMapItem Place(std::string id, std::vector<std::string> links) {
    return {.ID = std::move(id), .Nodes = std::move(links)};
}

}  // namespace

TEST(MapLayout, FaultyLinksAreReportedAndTheRestIsStillLaidOut) {
    DataMap map;
    map.Items = {Place("A", {"", "C", "", "B"}), Place("B", {"A", "", "nowhere"}),
                 Place("C", {"", "", "A", "B"}), Place("A", {}),
                 Place("D", {"E", "", "", ""}),  Place("E", {"", "", "", "D"})};
    const LogCapture log;
    // B is at (1, 0) as A's right neighbour, so C's claim that B lies to its own right, at (1, 1),
    // is the conflict; the first cell wins. D and E have no link to the rest and are set to the
    // right of it, with columns 2 and 3 left empty.
    const MapLayout::Cells expected{{"A", {0, 0}}, {"B", {1, 0}}, {"C", {0, 1}}, {"E", {4, 0}}, {"D", {5, 0}}};

    EXPECT_EQ(MapLayout::BuildNodePositions(MapLayout::GetNodeDict(map)), expected);
    for (const char* warning : {"duplicate item id: A", "B Nodes length should be 4, current=3",
                                "link target not found: nowhere", "B has layout conflict"}) {
        EXPECT_TRUE(log.Contains(warning)) << warning;
    }
}

TEST(MapLayout, UnvisitedNeighboursShowAsStubsAndEachLinkOnce) {
    DataMap map;
    map.Items = {Place("R", {"S", "", "", ""}), Place("S", {"", "U", "", "R"}), Place("U", {"", "", "S", ""})};
    const auto nodes = MapLayout::GetNodeDict(map);
    const auto cells = MapLayout::BuildNodePositions(nodes);
    // Only S is visited, so its links to R and U end as stubs 0.55 of a cell long. Both ends name
    // each link, yet it must be returned once.
    const auto paths = MapLayout::GetPaths(nodes, cells, {"S"}, 0.55f);
    const MapProjection projection(MapLayout::GetRenderPoints(cells, {"S"}, paths), 160, {160, 120});

    ASSERT_EQ(paths.size(), 2u);
    // A stub is 0.55 * 160 = 88 long, and the padding is added on both sides: 88 + 2 * 160 = 408
    // wide and 88 + 2 * 120 = 328 high. S sits at the lower left, and y counts down from the top,
    // so it is at -(120 + 88) = -208.
    EXPECT_EQ(projection.Size(), Vec2(408, 328));
    EXPECT_EQ(projection.Position(paths[0].from), Vec2(160, -208));
    EXPECT_EQ(projection.Position(paths[0].to), Vec2(248, -208));
    // With both ends visited the line runs the whole way to the cell of S.
    EXPECT_EQ(MapLayout::GetPaths(nodes, cells, {"S", "R"}, 0.55f)[0].to, Vec2(cells.at("S")));
}

using WorldMap = RoadTest;

TEST_F(WorldMap, DescribesOpponentsButKeepsRareSpeciesSecret) {
    map->Enemys = {{.ID = "昼", .EntityStr = "小猪猪 苏苏", .EntityPropStr = "90 10", .level = 3, .NumberAdd = 1},
                   {.ID = "暮", .EntityStr = "哈基咪 苏苏", .EntityPropStr = "1", .level = 7, .levelAdd = 0}};
    map->NPCs = {{.ID = "小豆", .EntityStr = "战小飞 小猪猪", .LevelStr = "5 5"}};
    // Two enemy groups are read as day and dusk: levels 3 and 7 join to 3-7, and counts of 1-2 and
    // 1 to 1-2. A single group gets no times of day. An unknown map gives an empty text, and an
    // empty opponent name leaves just the stage's own words.
    const struct {
        DataMapItem stage;
        std::string text;
    } cases[] = {
        {{.Type = LevelType::Combat, .Values = {"昼", "暮"}},
         "等级：3-7级\n数量：1-2只\n分布\n白天：小猪猪、???\n傍晚：哈基咪、???"},
        {{.Type = LevelType::Combat, .Values = {"暮"}}, "等级：7级\n数量：1只\n分布：哈基咪、???"},
        {{.Type = LevelType::CombatMan, .Values = {"小豆"}, .Info = "来吧"}, "等级：5级\n数量：2只\n来吧"},
        {{.Type = LevelType::Map, .Values = {map->ID, "家"}}, "目标：" + map->Name},
        {{.Type = LevelType::Map, .Values = {"不存在", "家"}}, ""},
        {{.Type = LevelType::CombatMan, .Values = {""}, .Info = "没有人"}, "没有人"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapStageInfo(*map).GetEventInfo(c.stage), c.text);
}

TEST_F(WorldMap, AWideMapOpensScrolledToItsMiddleWhereverThePlayerStands) {
    // Has to come before the map is emptied, because setting out plays on the tiny map's nodes.
    SetOut();
    constexpr int Length = 14;
    map->Items.clear();
    for (int i = 0; i < Length; ++i) {
        // Gives an empty name beyond either end, so 村0 has no left link and 村13 no right one.
        const auto name = [](int index) { return index < 0 || index >= Length ? "" : fmt::format("村{}", index); };
        map->Items.push_back({.ID = name(i), .Name = name(i), .Nodes = {name(i - 1), "", "", name(i + 1)}});
        PlayerSystem::SetMapNodeTouched(map->ID, name(i));
    }
    for (const std::string now : {"村0", "村13"}) {
        GlobalCache::InitHome(map->ID, now, false);
        const auto form = UISystem::OpenForm<UIFormMap>();
        form->Init(nullptr);
        const auto view = form->GetNode().GetInChildren<engine::ScrollView>();
        // Without content wider than the view there would be nothing to scroll, and the check of
        // the middle would mean little.
        EXPECT_GT(view->Content()->Size().x, view->GetNode().Size().x);
        EXPECT_NEAR(view->NormalizedPosition().x, 0.5f, 0.001f) << now;
        // One row is lower than the view, so it sits halfway down the content.
        const Node& row = *view->Content()->Children().front();
        EXPECT_NEAR(row.AnchoredPosition().y - row.Size().y / 2, -view->Content()->Size().y / 2, 0.01f) << now;
        form->OnClose();
    }
}
