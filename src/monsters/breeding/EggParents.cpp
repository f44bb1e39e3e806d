/*
 * Works on the player's own party (EntityBag) and box (EntityBox): it tells who may breed, checks
 * a chosen pair and finally empties the slots of both. CanSelectParent holds the pairing rules,
 * and both the picker's filter and CanBreedParents rely on it. Monsters are compared through
 * IsSameEntity, so a chosen parent can be looked up again among the slots. ConsumeParents repeats
 * that lookup and changes nothing unless it finds two different slots.
 */
#include "monsters/breeding/EggParents.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "monsters/breeding/BreedingTexts.h"

using breeding::Refuse;

namespace {

bool IsFilled(const SaveEntityBoxItemPtr& slot) {
    return slot && !slot->IsNull();
}

}  // namespace

SaveEntityList EggParents::GetOwnedEntitys() {
    SaveEntityList owned;
    AddOwnedEntitys(owned, GlobalCache::Data().EntityBag);
    AddOwnedEntitys(owned, GlobalCache::Data().EntityBox);
    return owned;
}

void EggParents::AddOwnedEntitys(SaveEntityList& list, const Slots& slots) {
    for (const SaveEntityBoxItemPtr& slot : slots) {
        // The list already holds the party's monsters when the box is added, so one that is in
        // both is listed once. IsFilled is tested before this runs, so an empty slot is not read.
        const auto isListed = [&](const SaveEntityPtr& other) { return IsSameEntity(other, slot->Save); };
        if (IsFilled(slot) && std::ranges::none_of(list, isListed)) list.push_back(slot->Save);
    }
}

SaveEntityList EggParents::GetParentSelectFilters(int index) const {
    SaveEntityList excluded = GetOwnedEntitys();
    // Starts from everything owned and strikes out what may be chosen; the rest is excluded. Tips
    // are off because the question is put for every monster, not for one that the player picked.
    std::erase_if(excluded, [&](const SaveEntityPtr& save) { return CanSelectParent(index, save, false); });
    return excluded;
}

bool EggParents::CanSelectParent(int index, const SaveEntityPtr& save, bool showTip) const {
    if (!save || !IsParentIndex(index)) return false;
    const GlobalConfigString& text = GlobalSystem::String();
    if (save->TypeGender() != GetParentNeedGender(index)) return Refuse(text._Text_UI_Egg_Parent_Gender_No, showTip);
    const SaveEntityPtr& partner = Partner(index);
    // Without a partner the gender alone decides; the other two rules need a pair.
    if (!partner) return true;
    if (IsSameEntity(save, partner)) return Refuse(text._Text_UI_Egg_Parent_Same, showTip);
    return IsSameEggGroup(save, partner) || Refuse(text._Text_UI_Egg_Parent_Egg_No, showTip);
}

// Follows the order of CanSelectParent, so the text names the first rule that fails. It is empty
// when the gender fits and there is no partner yet.
std::string EggParents::GetParentDisableTip(int index, const SaveEntityPtr& save) const {
    constexpr const char* BadData = "数据异常";
    if (!save || !IsParentIndex(index)) return BadData;
    if (save->TypeGender() != GetParentNeedGender(index)) return index == Father ? "需要雄性" : "需要雌性";
    const SaveEntityPtr& partner = Partner(index);
    if (!partner) return "";
    if (IsSameEntity(save, partner)) return "已选另一方";
    // Both species must be known before IsSameEggGroup reads their data.
    if (!DataSystem::IsEntity(save->ID) || !DataSystem::IsEntity(partner->ID)) return BadData;
    return IsSameEggGroup(save, partner) ? "不可选择" : "蛋组不同";
}

bool EggParents::CanBreedParents(bool showTip) const {
    if (!father || !mother) return Refuse(GlobalSystem::String()._Text_UI_Egg_Parent_No, showTip);
    if (IsSameEntity(father, mother)) return Refuse(GlobalSystem::String()._Text_UI_Egg_Parent_Same, showTip);
    // The call below tests the father's gender and the pair, but not the mother's gender, so that
    // is tested here.
    if (mother->TypeGender() != GetParentNeedGender(Mother)) {
        return Refuse(GlobalSystem::String()._Text_UI_Egg_Parent_Gender_No, showTip);
    }
    return CanSelectParent(Father, father, showTip);
}

bool EggParents::AreParentsOwned(bool showTip) const {
    if (FindEntityBoxItem(father) && FindEntityBoxItem(mother)) return true;
    return Refuse(GlobalSystem::String()._Text_UI_Egg_Parent_Change, showTip);
}

bool EggParents::HasBagEntityAfterConsume() const {
    // One monster standing on both sides would leave the party only once.
    const bool isMotherLeaving = IsInBag(mother) && !IsSameEntity(father, mother);
    // With three in the party and both parents among them, 3 > 2 passes; with two, 2 > 2 fails. If
    // both come from the box, the party still needs at least one monster.
    return CountBagEntity() > int{IsInBag(father)} + int{isMotherLeaving};
}

bool EggParents::ConsumeParents() const {
    const SaveEntityBoxItemPtr fatherSlot = FindEntityBoxItem(father), motherSlot = FindEntityBoxItem(mother);
    // Both slots are looked up before either is emptied, so a parent that has gone missing leaves
    // the other in place.
    if (!fatherSlot || !motherSlot || fatherSlot == motherSlot) return false;
    fatherSlot->Save = motherSlot->Save = nullptr;
    GlobalCache::Data().OrderEntityBox();
    if (const auto side = PlayerSystem::Local<PlayerSide>()) side->InitEntity();
    return true;
}

std::pair<int, int> EggParents::GetIndBounds(DataEntityType stat) const {
    // The braces choose the overload of minmax that returns values; with two plain arguments it
    // would return references to temporaries that are already gone. Values of 12 and 7 give {7,
    // 12}. Both parents must be set.
    return std::minmax({father->GetIndDataInt(stat), mother->GetIndDataInt(stat)});
}

std::string EggParents::GetBestParentIndID(DataEntityType stat) const {
    // The strict comparison is what gives a tie to the father.
    return mother->GetIndDataInt(stat) > father->GetIndDataInt(stat) ? mother->ID : father->ID;
}

DataEntityGenderType EggParents::GetParentNeedGender(int index) {
    if (!IsParentIndex(index)) return DataEntityGenderType::None;
    return index == Father ? DataEntityGenderType::Man : DataEntityGenderType::Woman;
}

bool EggParents::IsSameEntity(const SaveEntityPtr& a, const SaveEntityPtr& b) {
    return SaveDBase::IsSameSID(a.get(), b.get());
}

bool EggParents::IsSameEggGroup(const SaveEntityPtr& a, const SaveEntityPtr& b) {
    return a->Data().TypeEgg() == b->Data().TypeEgg();
}

SaveEntityBoxItemPtr EggParents::FindEntityBoxItem(const SaveEntityPtr& save) {
    const SaveEntityBoxItemPtr inParty = FindEntityBoxItem(save, GlobalCache::Data().EntityBag);
    return inParty ? inParty : FindEntityBoxItem(save, GlobalCache::Data().EntityBox);
}

SaveEntityBoxItemPtr EggParents::FindEntityBoxItem(const SaveEntityPtr& save, const Slots& slots) {
    for (const SaveEntityBoxItemPtr& slot : slots) {
        if (IsFilled(slot) && IsSameEntity(slot->Save, save)) return slot;
    }
    return nullptr;
}

bool EggParents::IsInBag(const SaveEntityPtr& save) {
    return FindEntityBoxItem(save, GlobalCache::Data().EntityBag) != nullptr;
}

int EggParents::CountBagEntity() {
    return std::ranges::count_if(GlobalCache::Data().EntityBag, IsFilled);
}
