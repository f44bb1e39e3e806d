// Entering an egg into a slot of a house. Every check comes before the first change, so a refused order leaves the save
// record as it was; an accepted one takes the parents, the money and the locks' items together.
#pragma once

#include "monsters/breeding/EggInheritance.h"
#include "monsters/breeding/EggService.h"

struct EggOrder {
    // The player has been told the reason for Refused, but not for ShortOfMoney.
    enum class Outcome { Entered, Refused, ShortOfMoney };

    // With `isAdPay` an advertisement has paid the whole price.
    Outcome Place(bool isAdPay) const;

    const EggParents& parents;
    const EggLocks& locks;
    EggService service;
    SaveEggHousePtr house;
    int slotIndex;

private:
    bool CanGiveParents() const;
    bool CanSubmitSlot(bool showTip) const;
    bool HasNeedItems() const;
    bool LayEgg(int price) const;
    void FillEggInfo(SaveEgg& egg, const EggCreateResult& result) const;
    void FillEggIndInfo(SaveEgg& egg, const EggSelectOption& ind, bool isSecond) const;
};
