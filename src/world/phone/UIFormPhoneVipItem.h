// An offer of the phone's subscription app: the state of one paid app's subscription and the button that extends it.
#pragma once

#include "data/Enums.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPhoneVip;

class UIFormPhoneVipItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormPhoneVip> app);
    void Refresh();

private:
    UIPhoneType Type = UIPhoneType::Egg;
    Ref<engine::Image> ImageIcon;
    Ref<engine::Text> TextName, TextState, TextSubscribe, TextCost;
    Ref<engine::Button> ButtonSubscribe;
    Ref<UIFormPhoneVip> control;
};
