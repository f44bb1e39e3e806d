// The world map: the nodes that the player has visited, the paths that lead on from them, the place of the open task
// and a panel on what the selected node holds. It only shows; travelling is done on the node screen.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloat.h"
#include "world/map/MapLayout.h"
#include "world/map/UIFormMapItems.h"

class UIStartGameControl;

class UIFormMap : public UIFormFloat {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override { OnPage(0); }
    void Init(Ref<UIStartGameControl> menu);
    void Recycle() override;
    void OnClose() override;

    // Page 0 is the map, which is drawn anew each time.
    void OnPage(int index);
    void OnSelect(Ref<UIFormMapItem> item);

private:
    void InitPathItems();
    void DrawPathItems(const MapLayout::NodeTable& nodes, const MapLayout::Cells& cells);
    void DrawPathLines(const std::vector<MapLayout::Path>& paths, const MapProjection& projection);
    void RefreshMapName();
    void RefreshMapInfo(const DataMapItem& node);
    void RefreshTaskTip(Vec2 position);
    void HideTaskTip();
    // Centres a small map in the view, and opens a large one scrolled to its middle.
    void SetContentSize(Vec2 mapSize);
    // What icons, lines and the task marker are placed under: the map root, else the first page.
    Ref<Node> GetItemRoot() const;
    // Every node is a rectangle, so the map rectangle is the item root itself.
    Ref<Node> GetItemRect() const { return GetItemRoot(); }
    Ref<Node> GetContentRect(const Ref<Node>& mapRect) const;
    // The window through which the content is seen; empty when there is none.
    static Ref<Node> GetViewportRect(const Ref<Node>& contentRect);
    // Does nothing when there is no such page.
    static void SetActiveAt(const std::vector<Ref<Node>>& transforms, int index, bool state);

    std::vector<Ref<Node>> TFs;                // the pages
    std::vector<Ref<engine::Button>> Buttons;  // their tabs
    std::vector<Ref<Node>> TFChosen;           // the mark of each tab whose page is open
    Ref<engine::Text> TextMapName, TextBasic, TextDetail;
    Ref<engine::Image> Scroll;  // the parchment, which a map may have in colours of its own
    Ref<Node> TFTip;            // marks a task in a place not visited yet
    Ref<UIFormMapItem> PrefItem;
    Ref<UIFormMapLineItem> PrefItemLine;
    Ref<Node> TFMap;  // within a scroll view's content; holds the templates and the marker
    float ItemSpace = 160;
    Vec2 ItemPadding{160, 120};
    float FrontierLineRate = 0.55f;

    EntityPoolControl ECP, ECPLine;
    Ref<UIStartGameControl> control;
    const DataMap* map = nullptr;
    Ref<UIFormMapItem> selectItem;
};
