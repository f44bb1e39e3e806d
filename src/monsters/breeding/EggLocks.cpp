/*
 * Builds the choices for each egg lock, keeps the chosen index and adds up the items the choices
 * cost. BuildOptions refills the lists from the parents, Choose moves an index, and GetNeedItems
 * reads the chosen entries. FieldsOf ties each lock to its list and index, so the shared code
 * needs no case for each lock. Each list starts with a free entry, so index 0 means that nothing
 * is locked and no list is ever empty once built.
 */
#include "monsters/breeding/EggLocks.h"

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/breeding/BreedingTexts.h"
#include "monsters/breeding/EggParents.h"

namespace {

using Options = EggLocks::Options;

Options FreeOnly() {
    return {EggSelectOption::Free(GlobalSystem::String()._Text_UI_Egg_Random)};
}

// An entry for each of one parent's talents or skills.
void AddValueOptions(Options& options, const std::vector<std::string>& ids, std::string (*getName)(const std::string&),
                     const std::string& parentName, const std::string& parentID, const std::string& itemID) {
    for (const std::string& id : ids) {
        // Skipped entries leave no gap, so positions here may differ from those in `ids`.
        if (id.empty()) continue;
        options.push_back(EggSelectOption::NewValue(parentName + ":" + getName(id), id, parentID, itemID));
    }
}

const DataItem* GetIndItem(DataEntityType stat) {
    return GlobalSystem::Data().GetEggIndItem(stat);
}

std::string GetIndOptionText(DataEntityType stat, const DataItem* item) {
    // A stat without an item is shown by its bare name; an item without a name is shown by its ID.
    if (!item) return breeding::GetIndName(stat);
    return Format(GlobalSystem::String()._Text_UI_Egg_Ind_Item, breeding::GetIndName(stat),
                  item->Name.empty() ? item->ID : item->Name);
}

void AddNeedItem(std::vector<EggLocks::Need>& needs, const EggSelectOption& option) {
    // A choice that costs no item adds nothing.
    if (option.ItemID.empty()) return;
    const auto need = std::ranges::find(needs, option.ItemID, &EggLocks::Need::ItemID);
    if (need == needs.end()) return needs.push_back({option.ItemID, 1, option.Text});
    // Locks that need the same item share one entry: two stat locks with the same item give a
    // Count of 2 and both texts in Locks.
    ++need->Count;
    need->Locks += "、" + option.Text;
}

}  // namespace

EggLocks::Fields EggLocks::FieldsOf(EggLock lock) {
    // Rows are looked up by the lock's number, so they must follow the order of EggLock. The last
    // two share one list but have separate indexes, which lets two stats be locked independently.
    static constexpr std::array<Fields, AllEggLocks.size()> fields{{
        {&EggLocks::genderOptions, &EggLocks::genderIndex},
        {&EggLocks::talentMainOptions, &EggLocks::talentMainIndex},
        {&EggLocks::talentOptions, &EggLocks::talentIndex},
        {&EggLocks::skillOptions, &EggLocks::skillIndex},
        {&EggLocks::indOptions, &EggLocks::indIndex},
        {&EggLocks::indOptions, &EggLocks::indIndex2},
    }};
    return fields.at(ToInt(lock));
}

void EggLocks::BuildOptions(const EggParents& parents) {
    BuildGenderOptions();
    BuildTalentMainOptions(parents.father);
    BuildTalentOptions(parents);
    BuildSkillOptions(parents);
    BuildIndOptions();
    // Runs once all the lists are rebuilt. A choice keeps its position if the list is long enough
    // and otherwise moves to the last entry: index 5 in a list of 3 becomes 2. The position is
    // kept, not the talent or skill that stood there.
    for (const EggLock lock : AllEggLocks)
        Choose(lock, std::min<int>(GetIndex(lock), std::ssize(GetOptions(lock)) - 1));
}

void EggLocks::BuildGenderOptions() {
    const GlobalConfigString& text = GlobalSystem::String();
    const std::string& item = GlobalSystem::Data().UI_Egg_Item_Gender;
    genderOptions = {EggSelectOption::Free(text._Text_UI_Egg_Random),
                     EggSelectOption::NewGender(text._Text_UI_Egg_Gender_Man, DataEntityGenderType::Man, item),
                     EggSelectOption::NewGender(text._Text_UI_Egg_Gender_Woman, DataEntityGenderType::Woman, item)};
}

void EggLocks::BuildTalentMainOptions(const SaveEntityPtr& father) {
    const GlobalConfigString& text = GlobalSystem::String();
    talentMainOptions = {EggSelectOption::Free(text._Text_UI_Egg_TalentMain_Random)};
    // Only the father's main talent can be locked. Without a father, or if he has none, the free
    // entry stands alone.
    const std::string talent = father ? father->Talent() : "";
    if (talent.empty()) return;
    const std::string label = Format(text._Text_UI_Egg_TalentMain_Lock, screens::GetTalentName(talent));
    talentMainOptions.push_back(
        EggSelectOption::NewValue(label, talent, father->ID, GlobalSystem::Data().UI_Egg_Item_TalentMain));
}

void EggLocks::BuildTalentOptions(const EggParents& parents) {
    talentOptions = FreeOnly();
    // The father's entries come before the mother's. A talent known to both is listed under each,
    // with that parent's ID.
    AddTalentOptions(parents.father, GlobalSystem::String()._Text_UI_Egg_Father);
    AddTalentOptions(parents.mother, GlobalSystem::String()._Text_UI_Egg_Mother);
}

void EggLocks::AddTalentOptions(const SaveEntityPtr& save, const std::string& parentName) {
    if (!save) return;
    AddValueOptions(talentOptions, save->Talents, screens::GetTalentName, parentName, save->ID,
                    GlobalSystem::Data().UI_Egg_Item_Talent);
}

void EggLocks::BuildSkillOptions(const EggParents& parents) {
    skillOptions = FreeOnly();
    AddSkillOptions(parents.father, GlobalSystem::String()._Text_UI_Egg_Father);
    AddSkillOptions(parents.mother, GlobalSystem::String()._Text_UI_Egg_Mother);
}

void EggLocks::AddSkillOptions(const SaveEntityPtr& save, const std::string& parentName) {
    if (!save) return;
    // The parent's ID goes with each skill, so the child's result can tell who passed it on.
    AddValueOptions(skillOptions, save->Skills, screens::GetSkillName, parentName, save->ID,
                    GlobalSystem::Data().UI_Egg_Item_Skill);
}

void EggLocks::BuildIndOptions() {
    indOptions = FreeOnly();
    // Does not depend on the parents: each stat gets an entry, even one whose item is null.
    for (const DataEntityType stat : EntityStats) {
        const DataItem* collar = GetIndItem(stat);
        indOptions.push_back(EggSelectOption::NewInd(GetIndOptionText(stat, collar), stat, collar));
    }
}

void EggLocks::ResetLockIndex() {
    // Index 0 is the free entry, so this lifts all the locks.
    for (const EggLock lock : AllEggLocks) Choose(lock, 0);
}

void EggLocks::Choose(EggLock lock, int index) {
    // An index out of range is ignored and the earlier choice stays. BuildOptions has to run
    // first, as an empty list accepts no index.
    if (index >= 0 && index < std::ssize(GetOptions(lock))) this->*FieldsOf(lock).index = index;
}

std::vector<EggLocks::Need> EggLocks::GetNeedItems() const {
    std::vector<Need> needs;
    // Both stat locks are visited separately, so each adds its own item to the count.
    for (const EggLock lock : AllEggLocks) AddNeedItem(needs, GetOption(lock));
    return needs;
}

int EggLocks::GetAdItemCount(const EggSelectOption& option) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const Table<std::string, int> counts{{config.UI_Egg_Item_Gender, config.UI_Egg_AD_Item_Count_Gender},
                                         {config.UI_Egg_Item_Talent, config.UI_Egg_AD_Item_Count_Talent},
                                         {config.UI_Egg_Item_Skill, config.UI_Egg_AD_Item_Count_Skill}};
    // Items outside the table, such as those for the main talent or a stat, use the general count
    // unless their ID matches one in it. The result is at least 1, even where the configuration
    // says 0.
    return std::max(1, counts.ValueOr(option.ItemID, config.UI_Egg_AD_Item_Count));
}
