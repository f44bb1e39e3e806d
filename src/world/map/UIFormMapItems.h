// The pieces that the world map is drawn with: the icon of a node, the line of a link and a row for a species.
// Positions are measured from the top left corner of the map.
#pragma once

#include <optional>

#include "frame/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UIFormMap;
struct DataMapItem;

// Centres a node on a position of the map.
void PlaceOnMap(Node& node, Vec2 position, float degrees = 0);

class UIFormMapItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(Ref<UIFormMap> owner, const DataMapItem* node, Vec2 position, bool isNow);
    void SetSelect(bool state);
    // The mark of the open task.
    void SetTip(bool state);
    void OnClick();

    const DataMapItem* Data() const { return data; }

private:
    Ref<engine::Image> ImageIcon;
    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> Button;
    Ref<Node> TFTip;
    Color ColorNormal = Color::White();
    Color ColorNow{1, 0.82f, 0.22f, 1};
    Color ColorSelect{1, 0.65f, 0.15f, 1};
    Ref<Node> ObjHighlight;
    Ref<engine::Image> ImageHighlight;
    float CurrentScale = 1.08f;
    Ref<UIFormMap> form;
    const DataMapItem* data = nullptr;
    bool IsNow = false;  // the player stands here
};

class UIFormMapLineItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Vec2 from, Vec2 to, bool isNow);

private:
    Ref<engine::Image> ImageLine;
    float Width = 8;
    Color ColorNow{1, 0.82f, 0.22f, 1};
    std::optional<Color> colorNormal;
};

class UIFormMapInfoItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // A species that is not in the book yet shows as a silhouette.
    void Init(const std::string& id);
    void Lock();

private:
    Ref<engine::Image> ImageHead;
    Ref<engine::Text> TextInfo;
};
