/*
 * Keeps the bag's item stacks and the equipment slots. Adding fills equal stacks up to the
 * configured maximum before opening a new one, then offers the item to a free equipment slot. A
 * slot stores only an item's ID; the stack itself stays in Items. Sums are made in long long and
 * narrowed afterwards, so large counts don't overflow.
 */
#include <limits>

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"

namespace {

int Saturated(long long count) {
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

}  // namespace

void GlobalCacheData::AddItem(const SaveItemPtr& save) {
    // An unknown item fails here, before it can get into the bag.
    DataSystem::GetItem(save->ID);
    const int stackMax = GlobalSystem::Data().Data_Item_Max;
    long long rest = save->Number;
    for (const SaveItemPtr& stack : Items) {
        if (!stack->Equal(*save)) continue;
        // With a maximum of 99, adding 20 to a stack of 90 gives a total of 110: the stack becomes
        // 99 and 11 go on to the next equal stack. A stack already above the maximum is cut to it
        // and its surplus moves on as well, so nothing is lost.
        const long long total = rest + stack->Number;
        stack->Number = static_cast<int>(std::min<long long>(total, stackMax));
        rest = total - stack->Number;
        if (rest == 0) break;
    }
    // A copy goes into the bag, so later changes to the caller's object don't reach the stack.
    if (rest > 0) Items.emplace_back(save->Copy())->Number = Saturated(rest);
    AddItemEquip(save);
}

int GlobalCacheData::AddItemEquip(const SaveItemPtr& save) {
    const auto free = std::ranges::find_if_not(ItemEquips, &SaveBagItem::IsHave);
    return Equip(*save, free == ItemEquips.end() ? nullptr : free->get());
}

int GlobalCacheData::SetItemEquip(const SaveItemPtr& save, int index) {
    const auto slot = std::ranges::find(ItemEquips, index, &SaveBagItem::Index);
    return slot == ItemEquips.end() ? EquipRefused : Equip(*save, slot->get());
}

int GlobalCacheData::Equip(const SaveItem& save, SaveBagItem* slot) {
    if (!save.Data().IsEquip()) return EquipRefused;
    // An ID may sit in one slot only; this is checked before the slot, so a duplicate answers
    // EquipAlready even when no slot is free.
    if (std::ranges::find(ItemEquips, save.ID, &SaveBagItem::ID) != ItemEquips.end()) return EquipAlready;
    if (slot) slot->ID = save.ID;
    SortItem();
    return slot ? EquipDone : EquipRefused;
}

void GlobalCacheData::SortItem() {
    // The sort is stable, so equal stacks keep their order and the first one stays the first to be
    // drawn from.
    std::ranges::stable_sort(Items, {}, [](const SaveItemPtr& stack) { return stack->Data().UID(); });
}

void GlobalCacheData::RemoveItem(const SaveItemPtr& save, int number) {
    const auto stack = std::ranges::find_if(Items, [&](const SaveItemPtr& held) { return held->Equal(*save); });
    if (stack == Items.end()) return;
    (*stack)->Number -= number;
    if ((*stack)->Number <= 0) Items.erase(stack);
    GlobalCache::Save();
}

void GlobalCacheData::RemoveItem(const std::string& id, int number) {
    const SaveItemPtr probe = SaveItem::New(id, 1);
    while (number > 0) {
        const auto stack = std::ranges::find_if(Items, [&](const SaveItemPtr& held) { return held->Equal(*probe); });
        if (stack == Items.end()) return;
        // Removing 7 from stacks of 5 and 4 takes 5, which erases the first, then 2. A stack with
        // a count of zero or less gives 0 but is erased by the call below, so the loop still
        // advances. If the stacks run out, what was taken stays taken.
        const int taken = std::clamp((*stack)->Number, 0, number);
        RemoveItem(probe, taken);
        number -= taken;
    }
}

void GlobalCacheData::ClearItem() {
    const int stackMax = GlobalSystem::Data().Data_Item_Max;
    for (size_t first = 0; first < Items.size(); ++first) {
        SaveItem& target = *Items[first];
        for (size_t later = first + 1; later < Items.size();) {
            SaveItem& source = *Items[later];
            if (!target.Equal(source)) {
                ++later;
                continue;
            }
            const long long total = static_cast<long long>(target.Number) + source.Number;
            if (total > stackMax) {
                // With a maximum of 99, stacks of 60, 50 and 30 become 99, 11 and 30; the next
                // round of the outer loop then joins 11 and 30 into 41.
                source.Number = Saturated(total - stackMax);
                target.Number = stackMax;
                break;
            }
            target.Number = static_cast<int>(total);
            // The next stack slides into this position, so `later` must not advance.
            Items.erase(Items.begin() + later);
        }
    }
}

bool GlobalCacheData::GetItem(const std::string& id) const {
    return std::ranges::find(Items, id, &SaveItem::ID) != Items.end();
}

int GlobalCacheData::GetItemNumber(const std::string& id) const {
    long long total = 0;
    for (const SaveItemPtr& stack : Items) {
        if (stack->ID == id) total += stack->Number;
    }
    return Saturated(total);
}
