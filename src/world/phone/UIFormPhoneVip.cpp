/*
 * Sells and extends subscriptions, stored as an expiry hour on the game clock. Subscribe charges
 * the price or offers an advertisement, and both ways end in Renew, which moves the expiry, saves
 * and redraws the offers.
 */
#include "world/phone/UIFormPhoneVip.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/ads/ADSystem.h"
#include "monsters/eggs/Eggs.h"
#include "ui/UISystem.h"
#include "world/phone/UIFormPhoneVipItem.h"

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
    // At the cap a renewal would add nothing, so no money is taken.
    if (LeftHour(type) >= CapHours()) return;
    const GlobalConfigData& config = GlobalSystem::Data();
    const int price = config.UIPhone_Vip_Value[type];
    if (PlayerSystem::GetDD(price)) {
        PlayerSystem::AddDD(-price);
        return Renew(type);
    }
    const GlobalConfigString& texts = GlobalSystem::String();
    // Renew runs from the advertisement's callback and nothing is charged on this path.
    const Action watch{this, [this, type] { ADSystem::LoadAD({this, [this, type] { Renew(type); }}); }};
    UISystem::GetTipSelect(Format(texts._UI_Phone_Vip_AD_Select, texts._Text_Gold_Name, config.UIPhone_Vip_Day), watch,
                           true, false, texts._UI_Phone_Vip_AD_Button);
}

void UIFormPhoneVip::Renew(UIPhoneType type) {
    // With 24 hours to a day, a period of 7 days and a cap of 30, 100 hours left become 268, while
    // 600 become 720 instead of 768.
    const int hours = LeftHour(type) + GlobalSystem::Data().UIPhone_Vip_Day * eggs::HoursPerDay;
    GlobalCache::Data().GetPhoneVip(type)->ExpireHour = SavePhoneVip::NowHour() + std::min(hours, CapHours());
    GlobalCache::Save();
    Refresh();
}

int UIFormPhoneVip::LeftHour(UIPhoneType type) {
    return GlobalCache::Data().GetPhoneVip(type)->LeftHour();
}

int UIFormPhoneVip::CapHours() {
    return GlobalSystem::Data().UIPhone_Vip_MaxDay * eggs::HoursPerDay;
}
