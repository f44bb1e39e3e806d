/*
 * Draws the map page and keeps its side panel in step with the selected icon. Opening page 0
 * empties both pools, reads the current map and its nodes from MapLayout, and turns grid cells
 * into positions through one MapProjection shared by lines, icons and task marker. Clicking an
 * icon comes back through OnSelect, which fills the two text blocks from the node's stages. The
 * fields map and selectItem carry the state between these steps, so the old selection must be
 * dropped before new icons are handed out.
 */
#include "world/map/UIFormMap.h"

#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "world/map/MapStageInfo.h"
#include "world/menu/UIStartGameControl.h"

namespace {

// With anchors and pivot all at the top left corner, the position is the offset between the two
// top left corners. Y points up, so moving down takes a negative y.
void PinTopLeft(Node& node, Vec2 size, Vec2 position) {
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetSize(size);
    node.SetAnchoredPosition(position);
}

}  // namespace

void UIFormMap::Bind(engine::Binder& bind) {
    UIFormFloat::Bind(bind);
    bind("TFs", TFs);
    bind("Buttons", Buttons);
    bind("TFChosen", TFChosen);
    bind("TextMapName", TextMapName);
    bind("TextBasic", TextBasic);
    bind("TextDetail", TextDetail);
    bind("Scroll", Scroll);
    bind("TFTip", TFTip);
    bind("PrefItem", PrefItem);
    bind("PrefItemLine", PrefItemLine);
    bind("TFMap", TFMap);
    bind("ItemSpace", ItemSpace);
    bind("ItemPadding", ItemPadding);
    bind("FrontierLineRate", FrontierLineRate);
}

void UIFormMap::OnCreated() {
    UIFormFloat::OnCreated();
    // The index is captured by value, because the click comes long after the loop has ended.
    for (int i = 0; i < std::ssize(Buttons); ++i) Mathu::AddButton(Buttons[i], {this, [this, i] { OnPage(i); }});
    ECP.Reset(PrefItem);
    ECPLine.Reset(PrefItemLine);
}

void UIFormMap::Init(Ref<UIStartGameControl> menu) {
    control = menu;
    Init();
}

void UIFormMap::Recycle() {
    // Icons are pooled, so the next drawing may hand out the same object again. If it were still
    // the selected one, OnSelect would return early and leave it unmarked beside an empty panel.
    selectItem = nullptr;
    ECP.Recycle();
    ECPLine.Recycle();
    UIFormFloat::Recycle();
}

void UIFormMap::OnClose() {
    UISystem::PushUIForm(this);
}

void UIFormMap::OnPage(int index) {
    for (int i = 0; i < std::ssize(TFs); ++i) {
        SetActiveAt(TFs, i, i == index);
        SetActiveAt(TFChosen, i, i == index);
    }
    AudioSystem::Play(AudioUIType::Button);
    // The marker is hidden on each page change. Only DrawPathItems shows it again, when the task's
    // node has not been visited.
    HideTaskTip();
    if (index == 0) InitPathItems();
}

void UIFormMap::InitPathItems() {
    Recycle();
    map = MapLayout::GetCurrentMap();
    RefreshMapName();
    TextBasic->SetText("");
    TextDetail->SetText("");

    // A missing map becomes an empty table, so the next line's return covers both cases and map
    // can be dereferenced after it. With the default padding of 160 by 120, the empty map measures
    // 320 by 240.
    const auto nodes = map ? MapLayout::GetNodeDict(*map) : MapLayout::NodeTable{};
    if (nodes.Count() == 0) return SetContentSize(2.0f * ItemPadding);
    if (const Sprite* own = engine::Resources::FindSprite("Sprite/Scenery/舆图_" + map->ID)) Scroll->SetSprite(own);
    // Marks the player's own node before DrawPathItems asks for the touched nodes, since nodes
    // that are not touched get no icon.
    if (nodes.Contains(GlobalCache::LevelNode())) PlayerSystem::SetMapNodeTouched(map->ID, GlobalCache::LevelNode());
    DrawPathItems(nodes, MapLayout::BuildNodePositions(nodes));
}

void UIFormMap::DrawPathItems(const MapLayout::NodeTable& nodes, const MapLayout::Cells& cells) {
    const std::string taskNodeID = MapLayout::GetCurrentTaskNodeID(*map, nodes);
    const auto touched = MapLayout::GetTouchedNodes(map->ID, nodes);
    // A task in a visited node is marked on that node's icon through SetTip. The separate marker
    // is for a task whose node has no icon to carry it.
    const bool isTaskAhead = !taskNodeID.empty() && !touched.contains(taskNodeID);
    const auto paths = MapLayout::GetPaths(nodes, cells, touched, FrontierLineRate);

    std::vector<Vec2> points = MapLayout::GetRenderPoints(cells, touched, paths);
    // The task's cell joins the points before the projection is built, so that the size of the map
    // takes the marker into account.
    if (isTaskAhead) points.emplace_back(cells.at(taskNodeID));
    const MapProjection projection(points, ItemSpace, ItemPadding);
    SetContentSize(projection.Size());
    DrawPathLines(paths, projection);

    Ref<UIFormMapItem> chosen;
    for (const auto& [id, node] : nodes) {
        if (!touched.contains(id)) continue;
        const bool isNow = id == GlobalCache::LevelNode();
        const auto item = ECP.Get<UIFormMapItem>();
        item->Init(this, node, projection.Position(cells.at(id)), isNow);
        // Must follow Init, which switches the icon's task mark off.
        item->SetTip(id == taskNodeID);
        // Takes the first icon as a fallback and lets the player's node replace it. With A, B and
        // C drawn and the player at B, A is chosen, B replaces it and C changes nothing.
        if (isNow || !chosen) chosen = item;
    }
    // If no icon was drawn, chosen is null and equals the selectItem that Recycle cleared, so
    // OnSelect returns before it dereferences anything.
    OnSelect(chosen);
    if (isTaskAhead) RefreshTaskTip(projection.Position(cells.at(taskNodeID)));
}

void UIFormMap::DrawPathLines(const std::vector<MapLayout::Path>& paths, const MapProjection& projection) {
    const std::string& now = GlobalCache::LevelNode();
    for (const MapLayout::Path& path : paths) {
        const auto line = ECPLine.Get<UIFormMapLineItem>();
        // First among its siblings, so that the line lies behind the icons.
        line->GetNode().SetSiblingIndex(0);
        line->Init(projection.Position(path.from), projection.Position(path.to),
                   path.fromID == now || path.toID == now);
    }
}

void UIFormMap::SetContentSize(Vec2 mapSize) {
    const Ref<Node> mapRect = GetItemRect();
    if (!mapRect) return;
    const Ref<Node> content = GetContentRect(mapRect);
    const Ref<Node> viewport = GetViewportRect(content);
    const Vec2 viewSize = viewport ? viewport->Size() : Vec2(0);
    // Taken per axis. A 320 by 240 map in an 800 by 600 view gets content of 800 by 600 at offset
    // 0, with the map at (240, -180) inside it. A 1200 by 600 map keeps its width, and its content
    // starts at x = -200, which puts the middle in view.
    const Vec2 contentSize = glm::max(mapSize, viewSize);
    const Vec2 half(0.5f, -0.5f);
    // Stopped, or a glide left from an earlier showing would carry it away from the middle.
    if (const auto view = content->GetInParents<engine::ScrollView>()) view->Stop();
    PinTopLeft(*content, contentSize, (viewSize - contentSize) * half);
    // When the map is its own content, a second pin would overwrite the offset just set.
    if (mapRect != content) PinTopLeft(*mapRect, mapSize, (contentSize - mapSize) * half);
}

Ref<Node> UIFormMap::GetItemRoot() const {
    if (TFMap) return TFMap;
    return TFs.empty() ? nullptr : TFs.front();
}

Ref<Node> UIFormMap::GetContentRect(const Ref<Node>& mapRect) const {
    if (const auto view = mapRect->GetInParents<engine::ScrollView>()) return view->Content();
    // Without a scroll view, the map root's parent serves as content. The first page standing in
    // for a map root, or a root with no parent, is its own content.
    if (!TFMap || !mapRect->Parent()) return mapRect;
    return mapRect->Parent();
}

Ref<Node> UIFormMap::GetViewportRect(const Ref<Node>& contentRect) {
    // A scroll view shows its content through its own rectangle.
    if (const auto view = contentRect->GetInParents<engine::ScrollView>()) return view->GetNode();
    return contentRect->Parent();
}

void UIFormMap::SetActiveAt(const std::vector<Ref<Node>>& transforms, int index, bool state) {
    if (index >= 0 && index < std::ssize(transforms)) Mathu::SetActive(transforms[index], state);
}

void UIFormMap::OnSelect(Ref<UIFormMapItem> item) {
    // Selecting the same icon again does nothing, so the panel keeps its scroll position.
    if (item == selectItem) return;
    if (selectItem) selectItem->SetSelect(false);
    selectItem = item;
    item->SetSelect(true);
    RefreshMapInfo(*item->Data());
}

void UIFormMap::RefreshMapName() {
    TextMapName->SetText(!map ? "" : map->Name.empty() ? map->ID : map->Name);
}

// Needs a map that is not null. It is reached through OnSelect, with icons that were drawn from
// that map.
void UIFormMap::RefreshMapInfo(const DataMapItem& node) {
    const auto stages = map->GetNodeEvents(node.ID);
    std::string basic = "位置：" + node.Name, detail;
    if (!stages.empty()) {
        basic += "\n地图节点：";
        detail = "节点信息：";
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        // Each stage is numbered from 1 and its heading goes into both texts, so the short list
        // and the details can be matched by number. Only the details get a divider and the stage's
        // description.
        const std::string heading = fmt::format("\n{0}、{1}", i + 1, stages[i]->Name);
        basic += heading;
        detail += "\n————————" + heading;
        const std::string info = MapStageInfo(*map).GetEventInfo(*stages[i]);
        if (!info.empty()) detail += "\n" + info;
    }
    TextBasic->SetText(basic);
    TextDetail->SetText(detail);
    // The panel may still be scrolled down from reading the previous node.
    if (const auto panel = TextDetail->GetNode().GetInParents<engine::ScrollView>()) panel->ScrollToTop();
}

void UIFormMap::RefreshTaskTip(Vec2 position) {
    PlaceOnMap(*TFTip, position);
    TFTip->SetActive(true);
    TFTip->MoveToFront();
}

void UIFormMap::HideTaskTip() {
    TFTip->SetActive(false);
}
