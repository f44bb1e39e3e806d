// The phone's list of the egg houses in this section of the world. Those that the player has visited tell their eggs
// and their membership, and lead to their slots.
#pragma once

#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "world/phone/UIFormPhone.h"

class UIFormPhoneEggItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormPhone> phone, const DataMapItem& node);

private:
    Ref<engine::Image> ImageIcon;
    Ref<engine::Text> TextName, TextInfo;
    Ref<engine::Button> ButtonInfo;
    Ref<engine::CanvasGroup> CGroup;
};

class UIFormPhoneEgg : public UIFormPhoneBase {
public:
    void Bind(engine::Binder& bind) override;
    void Refresh() override;
    void Recycle() override { EPC.Recycle(); }

private:
    Ref<UIFormPhoneEggItem> PrefItem;
    EntityPoolControl EPC;
};
