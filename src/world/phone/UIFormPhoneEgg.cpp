/*
 * Rebuilds the list from the map nodes of the current levels on each opening, one pooled row for
 * each egg house.
 */
#include "world/phone/UIFormPhoneEgg.h"

#include <set>

#include "data/DataSystem.h"
#include "world/phone/UIFormPhoneEggItem.h"

void UIFormPhoneEgg::Bind(engine::Binder& bind) {
    UIFormPhoneBase::Bind(bind);
    bind("PrefItem", PrefItem);
}

void UIFormPhoneEgg::Refresh() {
    EPC.Reset(PrefItem);
    std::set<std::string> listed;
    for (const DataLevelInfo& level : DataSystem::GetLevel()->Levels) {
        for (const DataMapItem* node : DataSystem::GetMap(level.MapID)->ItemAll()) {
            // The egg test comes first, so other nodes never enter the set. A house found on two
            // nodes keeps the first.
            if (!node->IsEgg() || !listed.insert(node->ValueEggHouseID()).second) continue;
            EPC.Get<UIFormPhoneEggItem>()->Init(Control, *node);
        }
    }
}
