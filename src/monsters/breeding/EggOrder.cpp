/*
 * Runs an egg order as a row of checks followed by one block of changes. Place goes through the
 * parents, the slot, the party, the price and the locks' items, and calls LayEgg only when nothing
 * has stopped it. LayEgg makes the child while the parents are still in their slots, then takes
 * the parents, the payment and the items, and stores the egg. The order refers to its parents and
 * locks without owning them, so both must outlive it.
 */
#include "monsters/breeding/EggOrder.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "monsters/breeding/BreedingTexts.h"
#include "monsters/eggs/EggMembership.h"
#include "monsters/eggs/Eggs.h"

using breeding::Refuse;

EggOrder::Outcome EggOrder::Place(bool isAdPay) const {
    // The parents and the slot come before the price, so that ShortOfMoney is not reported for an
    // order that they would refuse anyway.
    if (!parents.CanBreedParents(true) || !CanSubmitSlot(true) || !CanGiveParents()) return Outcome::Refused;
    if (!isAdPay && !service.IsAffordable()) return Outcome::ShortOfMoney;
    if (!HasNeedItems()) return Outcome::Refused;
    return LayEgg(isAdPay ? 0 : service.GetVipPayCost()) ? Outcome::Entered : Outcome::Refused;
}

bool EggOrder::CanGiveParents() const {
    if (!parents.AreParentsOwned(true)) return false;
    return parents.HasBagEntityAfterConsume() || Refuse(GlobalSystem::String()._Text_UI_Egg_Bag_Min);
}

bool EggOrder::CanSubmitSlot(bool showTip) const {
    const GlobalConfigString& text = GlobalSystem::String();
    // Slots count from 0: with 3 unlocked, 0 to 2 pass and 3 is still locked.
    if (slotIndex < 0 || slotIndex >= EggMembership::GetUnlockSlotCount(house)) {
        return Refuse(text._Text_UI_Egg_Slot_Lock, showTip);
    }
    const bool isBusy = eggs::GetEgg(GlobalCache::Data().GetEggs(house->ID), slotIndex) != nullptr;
    return !isBusy || Refuse(text._Text_UI_Egg_Slot_Busy, showTip);
}

bool EggOrder::HasNeedItems() const {
    for (const EggLocks::Need& need : locks.GetNeedItems()) {
        if (PlayerSystem::GetItemNumber(need.ItemID) >= need.Count) continue;
        return Refuse(Format(GlobalSystem::String()._Text_UI_Egg_Item_NoEnough, need.ItemID, need.Locks));
    }
    return true;
}

bool EggOrder::LayEgg(int price) const {
    const EggInheritance inheritance(parents, locks);
    const std::optional<EggCreateResult> result = inheritance.CreateChildEntity();
    if (!result) return Refuse(GlobalSystem::String()._Text_UI_Egg_Child_No);
    // The child already exists here, so failing to make one has cost nothing. ConsumeParents
    // changes nothing when it fails, so payment has to wait for its success.
    if (!parents.ConsumeParents()) return Refuse(GlobalSystem::String()._Text_UI_Egg_Parent_Consume_Fail);

    if (price > 0) PlayerSystem::AddDD(-price);
    for (const EggLocks::Need& need : locks.GetNeedItems()) PlayerSystem::RemoveItem(need.ItemID, need.Count);

    // The parents have left their slots, but `parents` still holds both records, so their species
    // can be read.
    const SaveEggPtr egg = SaveEgg::New(slotIndex, result->Child, service.GetVipHour(), parents.father->ID,
                                        parents.mother->ID, inheritance.GetEggEntityType(), house->ID);
    FillEggInfo(*egg, *result);
    GlobalCache::Data().AddEgg(egg);
    GlobalCache::Save();
    return true;
}

void EggOrder::FillEggInfo(SaveEgg& egg, const EggCreateResult& result) const {
    egg.Gender = result.Child->TypeGender();
    egg.InheritSkill = result.InheritSkill;
    egg.InheritSkillParentID = result.InheritSkillParentID;
    egg.InheritTalentMain = result.InheritTalentMain;
    egg.InheritTalentMainParentID = result.InheritTalentMainParentID;
    egg.InheritTalents = result.InheritTalents;
    egg.InheritTalentParentIDs = result.InheritTalentParentIDs;
    // The single fields repeat the first inherited talent and its parent; the two lists run in
    // parallel.
    if (!result.InheritTalents.empty()) {
        egg.InheritTalent = result.InheritTalents.front();
        egg.InheritTalentParentID = result.InheritTalentParentIDs.front();
    }
    FillEggIndInfo(egg, locks.GetOption(EggLock::Ind), false);
    FillEggIndInfo(egg, locks.GetOption(EggLock::Ind2), true);
}

void EggOrder::FillEggIndInfo(SaveEgg& egg, const EggSelectOption& ind, bool isSecond) const {
    // A free entry has the stat End, and the egg's fields for that lock are then left alone.
    if (ind.IndType == DataEntityType::End) return;
    (isSecond ? egg.LockIndType2 : egg.LockIndType) = ind.IndType;
    (isSecond ? egg.LockIndParentID2 : egg.LockIndParentID) = parents.GetBestParentIndID(ind.IndType);
}
