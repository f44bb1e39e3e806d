// A row of the phone's egg-house list: a house that the player has not visited yet is dimmed and cannot be opened.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPhone;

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
