/*
 * Reads a service's hours and list price from the global settings by its type, and derives the
 * discount, the final price and their display from them in whole numbers.
 */
#include "monsters/breeding/EggService.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "monsters/eggs/Eggs.h"

// A charge of 80 percent gives 20 off. Above 100 there is no discount, and below 0 the service is
// free.
EggService::EggService(UIFormEggVipType type, int percentCharged)
    : type(type), percentOff(std::clamp(100 - percentCharged, 0, 100)) {}

std::string EggService::GetVipName(UIFormEggVipType type) {
    return GlobalSystem::String().Dict_UI_Egg_Vip.ValueOr(type, EnumName(type));
}

int EggService::GetVipHour() const {
    return GlobalSystem::Data().UI_Egg_Vip_Time_Hour.ValueOr(type, eggs::HoursPerDay);
}

int EggService::GetVipCost() const {
    return GlobalSystem::Data().UI_Egg_Vip_Value.ValueOr(type, 0);
}

int EggService::GetVipDiscountCost() const {
    // The division rounds the discount down: 20 percent of 99 is 1980 / 100 = 19, which leaves 80
    // to pay.
    return percentOff * GetVipCost() / 100;
}

int EggService::GetVipPayCost() const {
    return std::max(0, GetVipCost() - GetVipDiscountCost());
}

bool EggService::IsAffordable() const {
    // A price of 0 passes without asking for the balance.
    return GetVipPayCost() == 0 || PlayerSystem::GetDD(GetVipPayCost());
}

std::string EggService::GetVipCostText() const {
    const std::string toPay = Format(GlobalSystem::String()._Text_UI_Egg_DD_Final, GetVipPayCost());
    if (GetVipDiscountCost() <= 0) return Format("{0}\n{1}", GetVipCost(), toPay);
    return Format("{0} - {1}\n{2}", GetVipCost(), GetVipDiscountCost(), toPay);
}

Color EggService::GetVipCostColor(Color plain) const {
    if (!IsAffordable()) return {1, 0, 0, 1};
    return GetVipDiscountCost() > 0 ? Color{0, 1, 0, 1} : plain;
}
