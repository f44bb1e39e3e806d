/*
 * Rolls a loot table, and copies or draws the rows of a store.
 */
#include "data/records/DataGoods.h"

#include "data/DataSystem.h"
#include "data/save/SaveItem.h"
#include "frame/helpers/Mathc.h"

SaveItemList DataGoods::Get() const {
    SaveItemList loot;
    for (const SaveItemPtr& row : Items) {
        // Each row is rolled on its own, so one call may keep several rows or none.
        if (Mathc::Random() * 100.0f <= static_cast<float>(row->Odds)) DataSystem::CombineGoods(loot, {row});
    }
    return loot;
}

SaveItemList DataStore::GetItems() const {
    SaveItemList copies;
    for (const SaveItemPtr& row : Items) copies.push_back(row->Copy());
    return copies;
}

SaveItemList DataStore::GetItems(int number) const {
    return DataSystem::GetGoods(Items, number, false);
}

SaveItemPtr DataStoreItem::Get() const {
    return SaveItem::New(ID, Number);
}
