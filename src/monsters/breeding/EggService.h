// One of an egg house's hatching services, priced for that house. The dearer the service, the sooner the egg hatches;
// the house's membership takes a share off the price.
#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/core/Color.h"

class EggService {
public:
    // `percentCharged` is the share of the list price that the membership leaves.
    EggService(UIFormEggVipType type, int percentCharged);

    static std::string GetVipName(UIFormEggVipType type);
    int GetVipHour() const;

    // The list price, what the membership takes off it, and what is left to pay.
    int GetVipCost() const;
    int GetVipDiscountCost() const;
    int GetVipPayCost() const;
    bool IsAffordable() const;

    std::string GetVipCostText() const;
    // Red if the player is short, green if there is a discount, and else `plain`.
    engine::Color GetVipCostColor(engine::Color plain) const;

private:
    UIFormEggVipType type;
    int percentOff;
};
