#include "world/phone/UIFormPhoneVip.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/ads/ADSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/Eggs.h"
#include "ui/UISystem.h"

namespace {

int CapHours() {
    return GlobalSystem::Data().UIPhone_Vip_MaxDay * eggs::HoursPerDay;
}

int LeftHour(UIPhoneType type) {
    return GlobalCache::Data().GetPhoneVip(type)->LeftHour();
}

}  // namespace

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
    const int left = LeftHour(Type);
    TextName->SetText(texts._UI_Phone_App_Name[Type]);
    TextCost->SetText(std::to_string(GlobalSystem::Data().UIPhone_Vip_Value[Type]));
    TextSubscribe->SetText(left > 0 ? texts._UI_Phone_Vip_Renew : texts._UI_Phone_Vip_Subscribe);
    ButtonSubscribe->SetInteractable(left < CapHours());
    TextState->SetText(left > 0
                           ? eggs::HoursText(left, texts._UI_Phone_Vip_State_Hour, texts._UI_Phone_Vip_State_DayHour)
                           : texts._UI_Phone_Vip_State_No);
}

void UIFormPhoneVip::Bind(engine::Binder& bind) {
    UIFormPhoneBase::Bind(bind);
    bind("Items", Items);
}

void UIFormPhoneVip::Init(Ref<UIFormPhone> control) {
    UIFormPhoneBase::Init(control);
    for (const auto& offer : Items) offer->Init(this);
}

void UIFormPhoneVip::Refresh() {
    for (const auto& offer : Items) offer->Refresh();
}

void UIFormPhoneVip::Subscribe(UIPhoneType type) {
    if (LeftHour(type) >= CapHours()) return;
    const GlobalConfigData& config = GlobalSystem::Data();
    const int price = config.UIPhone_Vip_Value[type];
    if (PlayerSystem::GetDD(price)) {
        PlayerSystem::AddDD(-price);
        return Renew(type);
    }
    const GlobalConfigString& texts = GlobalSystem::String();
    const Action watch{this, [this, type] { ADSystem::LoadAD({this, [this, type] { Renew(type); }}); }};
    UISystem::GetTipSelect(Format(texts._UI_Phone_Vip_AD_Select, texts._Text_Gold_Name, config.UIPhone_Vip_Day), watch,
                           true, false, texts._UI_Phone_Vip_AD_Button);
}

void UIFormPhoneVip::Renew(UIPhoneType type) {
    const int hours = LeftHour(type) + GlobalSystem::Data().UIPhone_Vip_Day * eggs::HoursPerDay;
    GlobalCache::Data().GetPhoneVip(type)->ExpireHour = SavePhoneVip::NowHour() + std::min(hours, CapHours());
    GlobalCache::Save();
    Refresh();
}
