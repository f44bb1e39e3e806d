/*
 * Places monsters in the slots of the party and the box, and keeps their SIDs distinct across
 * both. Slots are fixed objects: storing, removing and tidying the box change only Save, while
 * moving within the party swaps the Index of two slots. The order of the EntityBag list therefore
 * says nothing about the party's order, and readers must go by Index.
 */
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "frame/SceneSystem.h"

namespace {

using Slots = std::vector<SaveEntityBoxItemPtr>;

// Uses the empty slot with the lowest page and index, which need not be the first in the list.
bool Store(const Slots& slots, const SaveEntityPtr& entity) {
    SaveEntityBoxItem* best = nullptr;
    for (const auto& slot : slots) {
        if (!slot->IsNull()) continue;
        // Pairs compare the page first: with page 1 index 0 and page 0 index 4 both empty, the
        // latter is taken.
        if (!best || std::pair(slot->Page, slot->Index) < std::pair(best->Page, best->Index)) best = slot.get();
    }
    if (best) best->Save = entity;
    return best != nullptr;
}

}  // namespace

SaveEntityList GlobalCacheData::Entitys() const {
    // Both conditions are needed: outside the combat scene, an arena stage still answers the
    // player's own party.
    const bool isInArena = LevelStageType == LevelType::Pvp && SceneSystem::Type == SceneType::Combat;
    return isInArena ? GlobalCache::Pvp_TeamA : EntitysSelf();
}

SaveEntityList GlobalCacheData::EntitysSelf() const {
    // A copy of the list is sorted; the slots it points to are shared, but EntityBag keeps its
    // order.
    Slots slots = EntityBag;
    std::ranges::stable_sort(slots, {}, &SaveEntityBoxItem::Index);
    SaveEntityList party;
    for (const auto& slot : slots) {
        if (!slot->IsNull()) party.push_back(slot->Save);
    }
    return party;
}

// Callers use Save without a null check, relying on the filter here. The pointers are borrowed and
// last only as long as the record's slots.
std::vector<SaveEntityBoxItem*> GlobalCacheData::OccupiedSlots() const {
    std::vector<SaveEntityBoxItem*> occupied;
    for (const Slots* slots : {&EntityBag, &EntityBox}) {
        for (const auto& slot : *slots) {
            if (!slot->IsNull()) occupied.push_back(slot.get());
        }
    }
    return occupied;
}

AddEntityType GlobalCacheData::AddEntity(const SaveEntityPtr& entity) {
    if (!entity) return AddEntityType::None;
    // The monster's own entry is left out, or adding one that is already held would give it a new
    // SID.
    std::set<std::string> used = GetUsedPlayerEntitySIDs(entity.get());
    EnsurePlayerEntitySID(*entity, &used);
    // Comes before storing, so the book is marked even when party and box are full and the answer
    // is None.
    OnUnLockBook(entity->UID());
    if (Store(EntityBag, entity)) return AddEntityType::Bag;
    return AddBox(entity) ? AddEntityType::Box : AddEntityType::None;
}

bool GlobalCacheData::AddBox(const SaveEntityPtr& entity) {
    return Store(EntityBox, entity);
}

bool GlobalCacheData::RemoveEntity(const SaveEntityPtr& entity) {
    for (SaveEntityBoxItem* slot : OccupiedSlots()) {
        // Matching goes by SID, so another object with the same SID also finds the slot.
        if (!SaveDBase::IsSameSID(slot->Save.get(), entity.get())) continue;
        slot->Save = nullptr;
        return true;
    }
    return false;
}

void GlobalCacheData::MoveInParty(const SaveEntityPtr& entity, int step) {
    const auto slot = std::ranges::find(EntityBag, entity, &SaveEntityBoxItem::Save);
    // The null check matters because a null entity would match the first empty slot.
    if (!entity || slot == EntityBag.end()) return;
    // From Index 2, a step of -1 swaps with Index 1, whether or not that slot is occupied. At
    // either end no neighbour is found and nothing moves.
    const auto neighbour = std::ranges::find(EntityBag, (*slot)->Index + step, &SaveEntityBoxItem::Index);
    if (neighbour != EntityBag.end()) std::swap((*slot)->Index, (*neighbour)->Index);
}

void GlobalCacheData::OrderEntityBox() {
    const auto isMovable = [](const SaveEntityBoxItemPtr& slot) { return slot->Save && !slot->Save->IsLock; };
    for (auto slot = EntityBox.begin(); slot != EntityBox.end(); ++slot) {
        if ((*slot)->Save) continue;
        // The box A, gap, locked B, C, D becomes A, C, locked B, D, gap: each gap takes the next
        // unlocked monster behind it, so those keep their order.
        const auto source = std::find_if(slot, EntityBox.end(), isMovable);
        if (source == EntityBox.end()) return;
        std::swap((*slot)->Save, (*source)->Save);
    }
}

void GlobalCacheData::OnUnLockBook(int uid) {
    if (uid >= 0 && uid < std::ssize(Book)) Book[uid] = true;
}

bool GlobalCacheData::GetEntityBook(int uid) const {
    return uid >= 0 && uid < std::ssize(Book) && Book[uid];
}

void GlobalCacheData::EnsureEntitySID() {
    std::set<std::string> used;
    for (SaveEntityBoxItem* slot : OccupiedSlots()) EnsurePlayerEntitySID(*slot->Save, &used);
}

// A failed insert means the SID is taken, so new ones are drawn until one fits. The first holder
// keeps its SID and later duplicates change. With a null `used`, only an empty SID is filled.
void GlobalCacheData::EnsurePlayerEntitySID(SaveEntity& save, std::set<std::string>* used) {
    save.EnsureSID();
    while (used && !used->insert(save.SID).second) save.SID = SaveDBase::CreateSID();
}

std::set<std::string> GlobalCacheData::GetUsedPlayerEntitySIDs(const SaveEntity* ignore) const {
    std::set<std::string> used;
    for (const SaveEntityBoxItem* slot : OccupiedSlots()) {
        if (slot->Save.get() != ignore && !slot->Save->SID.empty()) used.insert(slot->Save->SID);
    }
    return used;
}
