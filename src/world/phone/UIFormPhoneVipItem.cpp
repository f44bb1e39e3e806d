/*
 * Shows one offer from the config and the saved subscription, and sends taps to the app's
 * Subscribe with its own Type. Refresh has to run again after a renewal, which Renew sees to.
 */
#include "world/phone/UIFormPhoneVipItem.h"

#include "data/config/GlobalSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/Eggs.h"
#include "world/phone/UIFormPhoneVip.h"

void UIFormPhoneVipItem::Bind(engine::Binder& bind) {
    bind("Type", Type);
    bind("ImageIcon", ImageIcon);
    bind("TextName", TextName);
    bind("TextState", TextState);
    bind("ButtonSubscribe", ButtonSubscribe);
    bind("TextSubscribe", TextSubscribe);
    bind("TextCost", TextCost);
}

void UIFormPhoneVipItem::Init(Ref<UIFormPhoneVip> app) {
    control = app;
    Mathu::AddButton(ButtonSubscribe, {this, [this] { control->Subscribe(Type); }});
}

void UIFormPhoneVipItem::Refresh() {
    const GlobalConfigString& texts = GlobalSystem::String();
    // The hours left decide the button's label, whether it can be pressed and the state text, so
    // they are read once.
    const int left = UIFormPhoneVip::LeftHour(Type);
    TextName->SetText(texts._UI_Phone_App_Name[Type]);
    TextCost->SetText(std::to_string(GlobalSystem::Data().UIPhone_Vip_Value[Type]));
    TextSubscribe->SetText(left > 0 ? texts._UI_Phone_Vip_Renew : texts._UI_Phone_Vip_Subscribe);
    // The same limit as in Subscribe: the button goes dead exactly when a purchase would be turned
    // down.
    ButtonSubscribe->SetInteractable(left < UIFormPhoneVip::CapHours());
    TextState->SetText(left > 0
                           ? eggs::HoursText(left, texts._UI_Phone_Vip_State_Hour, texts._UI_Phone_Vip_State_DayHour)
                           : texts._UI_Phone_Vip_State_No);
}
