// The page of items: a button for each quick slot of the bag that still holds something.
#pragma once

#include "data/Fwd.h"
#include "ui/battle/menus/UIMenuList.h"

class UIMenuItemControl;

class UIOptionItemItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIMenuItemControl> owner, const SaveBagItemPtr& slot);

private:
    void OnUse();

    Ref<engine::Button> Button;
    Ref<engine::Text> TextName, TextInfo, TextNumber;
    Ref<engine::Image> Image;

    Ref<UIMenuItemControl> control;
    SaveBagItemPtr save;
};

class UIMenuItemControl : public UIMenuList<UIOptionItemItem> {
public:
    void Bind(engine::Binder& bind) override;
    void InitItem();
    void OnUse(const SaveItemPtr& item);

private:
    // Why the page is blank: the slots are empty, or the arena's rules forbid items.
    Ref<Node> TFEmpty, TFForbidden;
};
