/*
 * Answers questions about memberships from two sources: configured tables say what a tier gives,
 * and the house's expiry hours say whether it is running. GetNowMemberType joins the two, since
 * the current slot count and discount first ask it for the tier and then look that tier up.
 * Nothing is stored here, so an answer can change from one call to the next as the clock moves on.
 */
#include "monsters/eggs/EggMembership.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "monsters/eggs/Eggs.h"

namespace {

// The fallbacks for a tier that the configured tables don't list: two slots and no reduction.
constexpr int FreeSlots = 2;
constexpr int FullPrice = 100;  // percent

}  // namespace

SaveEggHousePtr EggMembership::GetDefaultHouse() {
    return GlobalCache::Data().GetEggHouse(SaveEggHouse::DefaultID);
}

int EggMembership::GetValue(Tier type) {
    return GlobalSystem::Data().UI_Egg_Member_Value.ValueOr(type, 0);
}

int EggMembership::GetDay(Tier type) {
    return GlobalSystem::Data().UI_Egg_Member_Day.ValueOr(type, 0);
}

int EggMembership::GetSlot(Tier type) {
    return GlobalSystem::Data().UI_Egg_Member_Slot.ValueOr(type, FreeSlots);
}

int EggMembership::GetDiscount(Tier type) {
    return GlobalSystem::Data().UI_Egg_Member_Discount.ValueOr(type, FullPrice);
}

int EggMembership::GetDiscountShow(Tier type) {
    // A charge of 80 percent is shown as 20 off. The clamp keeps a charge above 100 from showing
    // as a negative reduction.
    return std::clamp(FullPrice - GetDiscount(type), 0, FullPrice);
}

int EggMembership::GetMemberHour(Tier type) {
    return GetDay(type) * eggs::HoursPerDay;
}

std::string EggMembership::GetName(Tier type) {
    return GlobalSystem::String().Dict_UI_Egg_Member.ValueOr(type, EnumName(type));
}

int EggMembership::GetExpireHour(Tier type, const SaveEggHousePtr& house) {
    return house ? house->GetExpireHour(type) : 0;
}

int EggMembership::GetLeftHour(Tier type, const SaveEggHousePtr& house) {
    const int expiry = GetExpireHour(type, house);
    // An expiry of 0, which is also the answer for a null house, means no time left. Otherwise
    // expiry 130 at hour 100 leaves 30, and a past expiry gives 0.
    return expiry > 0 ? std::max(0, expiry - SaveEgg::NowHour()) : 0;
}

bool EggMembership::IsOpen(Tier type, const SaveEggHousePtr& house) {
    // None needs no expiry, so it is open even without a house.
    return type == Tier::None || GetLeftHour(type, house) > 0;
}

EggMembership::Tier EggMembership::GetNowMemberType(const SaveEggHousePtr& house) {
    // Ordered from the best down, because the first open tier wins when several run at once.
    for (const Tier type : {Tier::AdSvip, Tier::Svip, Tier::Vip}) {
        if (IsOpen(type, house)) return type;
    }
    return Tier::None;
}

int EggMembership::GetUnlockSlotCount(const SaveEggHousePtr& house) {
    // The slots of Tier::None are the floor, so a tier configured with fewer cannot take any away.
    return std::max(GetSlot(Tier::None), GetSlot(GetNowMemberType(house)));
}

int EggMembership::GetNowDiscount(const SaveEggHousePtr& house) {
    return GetDiscount(GetNowMemberType(house));
}

int EggMembership::GetNowDiscountShow(const SaveEggHousePtr& house) {
    return GetDiscountShow(GetNowMemberType(house));
}

std::string EggMembership::GetTimeInfo(int hour) {
    const GlobalConfigString& text = GlobalSystem::String();
    return eggs::HoursText(hour, text._Text_UI_Egg_Time_Hour, text._Text_UI_Egg_Time_DayHour);
}

std::string EggMembership::GetLeftTimeText(Tier type, const SaveEggHousePtr& house) {
    if (type == Tier::None) return GlobalSystem::String()._Text_UI_Egg_Member_Time_Long;
    return GetTimeInfo(GetLeftHour(type, house));
}
