// The panel of the egg house that sells memberships, one card to a tier. A tier is paid with money or with an
// advertisement, and can be renewed once less than a full period of it is left.
#pragma once

#include <array>

#include "frame/Prelude.h"
#include "monsters/eggs/EggMembership.h"
#include "ui/Fwd.h"

class UIFormEntityEgg;
class UIFormEntityEggUpItem;

class UIFormEntityEggUp : public engine::Component, public EggMembership {
public:
    static constexpr std::array MemberTypes{Tier::None, Tier::Vip, Tier::Svip, Tier::AdSvip};

    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormEntityEgg> form);
    void Refresh();
    void Close() { GetNode().SetActive(false); }

    SaveEggHousePtr House() const;
    bool CanBuy(Tier type) const;
    void Buy(Tier type);

    // What a tier's card reads.
    std::string GetInfo(Tier type) const;
    static std::string GetValueText(Tier type);
    std::string GetBuyText(Tier type) const;

private:
    void RefreshGold();
    void ShowAdMemberSelect(Tier type);
    void BuyAdSvip(Tier type) { LoadAdMember(type); }
    void LoadAdMember(Tier type);
    void OpenMember(Tier type);

    Ref<engine::Text> TextGold;
    Ref<engine::Button> ButtonClose;
    std::vector<Ref<UIFormEntityEggUpItem>> Items;
    Ref<UIFormEntityEgg> control;
};
