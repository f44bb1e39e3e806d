/*
 * Shows the slots of the house whose ID was last passed to Open, rebuilding the rows on each
 * refresh.
 */
#include "world/phone/UIFormPhoneEggInfo.h"

#include "data/GlobalCache.h"
#include "monsters/eggs/EggMembership.h"
#include "monsters/eggs/Eggs.h"
#include "world/phone/UIFormPhone.h"
#include "world/phone/UIFormPhoneEggInfoItem.h"

void UIFormPhoneEggInfo::Bind(engine::Binder& bind) {
    UIFormPhoneBase::Bind(bind);
    bind("PrefItem", PrefItem);
}

void UIFormPhoneEggInfo::Open(const std::string& id) {
    // Stored before the page opens, because OpenPage calls Refresh, which reads it.
    eggHouseID = id;
    Control->OpenPage(UIPhoneType::EggInfo);
}

void UIFormPhoneEggInfo::Refresh() {
    EPC.Reset(PrefItem);
    const int slots = EggMembership::GetUnlockSlotCount(GlobalCache::Data().GetEggHouse(eggHouseID));
    const SaveEggList all = GlobalCache::Data().GetEggs(eggHouseID);
    // Empty slots get a row too, so the loop runs over slots, not eggs.
    for (int slot = 0; slot < slots; ++slot) EPC.Get<UIFormPhoneEggInfoItem>()->Init(eggs::GetEgg(all, slot));
}
