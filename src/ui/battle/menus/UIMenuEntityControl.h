// The page of partners: a button for each monster of the party, which sends it out in place of the one on the field.
#pragma once

#include "data/Fwd.h"
#include "ui/battle/menus/UIMenuList.h"

class UIMenuEntityControl;

class UIOptionEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIMenuEntityControl> control, const SaveEntityPtr& save);
    void Refresh();

private:
    Ref<engine::CanvasGroup> group;
    Ref<engine::Button> Button;
    Ref<engine::Text> TextName, TextInfo, TextHP, TextLevel;
    Ref<engine::Image> Image, ImageIcon;
    Ref<engine::Slider> Slider;
    std::vector<Color> Colors;  // can be sent, is out or on its way, is dead

    SaveEntityPtr entity;
};

class UIMenuEntityControl : public UIMenuList<UIOptionEntityItem> {
public:
    void InitEntity();
    void VSUpdate() { Refresh(); }
    void Refresh();
    void OnEntity(const SaveEntityPtr& entity);
};
