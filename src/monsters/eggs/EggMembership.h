// The rules of an egg house's memberships: what each tier costs and gives, and which one is running. They only read
// the game clock, so nothing has to happen when a tier runs out. Without a house they answer for the default one.
#pragma once

#include <string>

#include "data/Enums.h"
#include "data/Fwd.h"

class EggMembership {
public:
    using Tier = UIFormEggMemberType;

    static SaveEggHousePtr GetDefaultHouse();

    // The price, the days that one purchase lasts, the usable slots and the percentage of a hatching price charged.
    static int GetValue(Tier type);
    static int GetDay(Tier type);
    static int GetSlot(Tier type);
    static int GetDiscount(Tier type);
    // The percentage taken off.
    static int GetDiscountShow(Tier type);
    static int GetMemberHour(Tier type);
    static std::string GetName(Tier type);

    static int GetExpireHour(Tier type, const SaveEggHousePtr& house = GetDefaultHouse());
    static int GetLeftHour(Tier type, const SaveEggHousePtr& house = GetDefaultHouse());
    static bool IsOpen(Tier type, const SaveEggHousePtr& house = GetDefaultHouse());
    // The best tier that is running.
    static Tier GetNowMemberType(const SaveEggHousePtr& house = GetDefaultHouse());
    static int GetUnlockSlotCount(const SaveEggHousePtr& house = GetDefaultHouse());
    static int GetNowDiscount(const SaveEggHousePtr& house = GetDefaultHouse());
    static int GetNowDiscountShow(const SaveEggHousePtr& house = GetDefaultHouse());

    static std::string GetTimeInfo(int hour);
    static std::string GetLeftTimeText(Tier type, const SaveEggHousePtr& house = GetDefaultHouse());
};
