/*
 * Answers whether a slot is filled. A monster slot looks at its own Save, while a bag slot holds
 * just an ID and searches the player's items at each call.
 */
#include "data/save/SaveSlots.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"

bool SaveEntityBoxItem::IsNull() const {
    return !Save || Save->ID.empty();
}

bool SaveBagItem::IsHave() const {
    const auto isStock = [&](const SaveItemPtr& stack) { return stack->ID == ID && stack->Number > 0; };
    return !ID.empty() && std::ranges::any_of(GlobalCache::Data().Items, isStock);
}

int SaveBagItem::Number() const {
    return IsHave() ? GlobalCache::Data().GetItemNumber(ID) : 0;
}

// Unlike IsHave, this also finds a stack whose Number is 0.
SaveItemPtr SaveBagItem::Save() const {
    const SaveItemList& bag = GlobalCache::Data().Items;
    const auto stack = std::ranges::find(bag, ID, &SaveItem::ID);
    return stack == bag.end() ? nullptr : *stack;
}

const DataItem& SaveBagItem::Data() const {
    return *DataSystem::GetItem(ID);
}
