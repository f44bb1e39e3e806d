/*
 * Sells the egg house's memberships: each card asks here for its texts and passes its purchase
 * back to Buy. A purchase goes through CanBuy, then either money is taken or an advertisement is
 * watched, and both ways end in OpenMember, which moves the tier's expiry hour, saves and redraws.
 * The expiry hours live in the house, not in the panel, so texts and checks read them afresh on
 * each call.
 */
#include "monsters/eggs/UIFormEntityEggUp.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "monsters/eggs/UIFormEntityEggUpItem.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

void UIFormEntityEggUp::Bind(engine::Binder& bind) {
    bind.Optional("TextGold", TextGold);
    bind.Optional("ButtonClose", ButtonClose);
    bind("Items", Items);
}

void UIFormEntityEggUp::Init(Ref<UIFormEntityEgg> form) {
    control = form;
    Mathu::AddButton(ButtonClose, {this, &UIFormEntityEggUp::Close});
    Refresh();
}

void UIFormEntityEggUp::Refresh() {
    RefreshGold();
    // Cards and tiers pair up by position; with four tiers, a fifth card is hidden rather than
    // given a tier.
    for (size_t i = 0; i < Items.size(); ++i) {
        const bool hasTier = i < MemberTypes.size();
        Mathu::SetActive(Items[i], hasTier);
        if (hasTier) Items[i]->Init(this, MemberTypes[i]);
    }
}

void UIFormEntityEggUp::RefreshGold() {
    slots::SetText(TextGold, std::to_string(GlobalCache::Data().DD()));
}

// Without an owning form the panel works on the default house.
SaveEggHousePtr UIFormEntityEggUp::House() const {
    return control ? control->EggHouse() : GetDefaultHouse();
}

// With a period of 48 hours, 48 left still refuses and 47 allows. The free tier None can never be
// bought.
bool UIFormEntityEggUp::CanBuy(Tier type) const {
    if (type == Tier::None) return false;
    return !IsOpen(type, House()) || GetLeftHour(type, House()) < GetMemberHour(type);
}

void UIFormEntityEggUp::Buy(Tier type) {
    if (!CanBuy(type)) return;
    if (type == Tier::AdSvip) return BuyAdSvip(type);
    const int price = GetValue(type);
    // Money is touched only once GetDD accepts the price; otherwise the player is offered the
    // advertisement for the same tier.
    if (!PlayerSystem::GetDD(price)) return ShowAdMemberSelect(type);
    PlayerSystem::AddDD(-price);
    OpenMember(type);
}

void UIFormEntityEggUp::ShowAdMemberSelect(Tier type) {
    const GlobalConfigString& text = GlobalSystem::String();
    UISystem::GetTipSelect(Format(text._Text_UI_Egg_Member_DD_AD_Select, GetName(type)),
                           Action{this, [this, type] { LoadAdMember(type); }}, /*isClose=*/true, /*isPause=*/false,
                           text._Text_UI_Egg_AD_Button);
}

void UIFormEntityEggUp::LoadAdMember(Tier type) {
    screens::WatchAd({this, [this, type] { OpenMember(type); }});
}

void UIFormEntityEggUp::OpenMember(Tier type) {
    const int hours = GetMemberHour(type);
    if (hours <= 0) return;
    const SaveEggHousePtr house = House();
    // Adds the period to the later of now and the old expiry, so a renewal keeps the hours left
    // and a lapsed tier starts from now. With 48 hours at hour 1000, an expiry of 1010 becomes
    // 1058 and one of 900 becomes 1048.
    house->SetExpireHour(type, hours + std::max(SaveEgg::NowHour(), house->GetExpireHour(type)));
    GlobalCache::Save();
    UISystem::GetTip(Format(GlobalSystem::String()._Text_UI_Egg_Member_Success, GetName(type)));
    if (control) return control->Refresh();
    Refresh();
}

std::string UIFormEntityEggUp::GetInfo(Tier type) const {
    const GlobalConfigString& text = GlobalSystem::String();
    const int days = GetDay(type);
    std::string info = Format(days > 0 ? text._Text_UI_Egg_Member_Info : text._Text_UI_Egg_Member_Info_Free,
                              GetSlot(type), GetDiscountShow(type), days);
    if (const int left = GetLeftHour(type, House()); left > 0) {
        info += Format(text._Text_UI_Egg_Member_Left, GetTimeInfo(left));
    }
    return info;
}

std::string UIFormEntityEggUp::GetValueText(Tier type) {
    if (type == Tier::None) return GlobalSystem::String()._Text_UI_Egg_Member_Free_Value;
    if (type == Tier::AdSvip) return GlobalSystem::String()._Text_UI_Egg_Member_AD_Value;
    return std::to_string(GetValue(type));
}

std::string UIFormEntityEggUp::GetBuyText(Tier type) const {
    const GlobalConfigString& text = GlobalSystem::String();
    if (type == Tier::None) return text._Text_UI_Egg_Member_Owned;
    if (IsOpen(type, House())) return CanBuy(type) ? text._Text_UI_Egg_Member_Renew : text._Text_UI_Egg_Member_Using;
    return type == Tier::AdSvip ? text._Text_UI_Egg_Member_AD : text._Text_UI_Egg_Member_Buy;
}
