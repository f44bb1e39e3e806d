#include "monsters/breeding/EggLocks.h"

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "monsters/breeding/BreedingTexts.h"
#include "monsters/breeding/EggParents.h"

namespace {

using Options = EggLocks::Options;

Options FreeOnly() {
    return {EggSelectOption::Free(GlobalSystem::String()._Text_UI_Egg_Random)};
}

Options BuildGenderOptions() {
    const GlobalConfigString& text = GlobalSystem::String();
    const std::string& item = GlobalSystem::Data().UI_Egg_Item_Gender;
    return {EggSelectOption::Free(text._Text_UI_Egg_Random),
            EggSelectOption::NewGender(text._Text_UI_Egg_Gender_Man, DataEntityGenderType::Man, item),
            EggSelectOption::NewGender(text._Text_UI_Egg_Gender_Woman, DataEntityGenderType::Woman, item)};
}

Options BuildTalentMainOptions(const SaveEntityPtr& father) {
    const GlobalConfigString& text = GlobalSystem::String();
    Options options{EggSelectOption::Free(text._Text_UI_Egg_TalentMain_Random)};
    const std::string talent = father ? father->Talent() : "";
    if (talent.empty()) return options;
    options.push_back(
        EggSelectOption::NewValue(Format(text._Text_UI_Egg_TalentMain_Lock, breeding::GetTalentName(talent)), talent,
                                  father->ID, GlobalSystem::Data().UI_Egg_Item_TalentMain));
    return options;
}

// An entry for everything in the father's list, then in the mother's.
Options BuildListOptions(const EggParents& parents, std::vector<std::string> SaveEntity::*list,
                         std::string (*getName)(const std::string&), const std::string& itemID) {
    Options options = FreeOnly();
    const auto add = [&](const SaveEntityPtr& parent, const std::string& parentName) {
        if (!parent) return;
        for (const std::string& id : (*parent).*list) {
            if (id.empty()) continue;
            options.push_back(EggSelectOption::NewValue(parentName + ":" + getName(id), id, parent->ID, itemID));
        }
    };
    add(parents.father, GlobalSystem::String()._Text_UI_Egg_Father);
    add(parents.mother, GlobalSystem::String()._Text_UI_Egg_Mother);
    return options;
}

Options BuildTalentOptions(const EggParents& parents) {
    return BuildListOptions(parents, &SaveEntity::Talents, breeding::GetTalentName,
                            GlobalSystem::Data().UI_Egg_Item_Talent);
}

Options BuildSkillOptions(const EggParents& parents) {
    return BuildListOptions(parents, &SaveEntity::Skills, breeding::GetSkillName,
                            GlobalSystem::Data().UI_Egg_Item_Skill);
}

std::string GetIndOptionText(DataEntityType stat, const DataItem* item) {
    if (!item) return breeding::GetIndName(stat);
    return Format(GlobalSystem::String()._Text_UI_Egg_Ind_Item, breeding::GetIndName(stat),
                  item->Name.empty() ? item->ID : item->Name);
}

Options BuildIndOptions() {
    Options options = FreeOnly();
    for (const DataEntityType stat : EntityStats) {
        const DataItem* collar = GlobalSystem::Data().GetEggIndItem(stat);
        options.push_back(EggSelectOption::NewInd(GetIndOptionText(stat, collar), stat, collar));
    }
    return options;
}

void AddNeedItem(std::vector<EggLocks::Need>& needs, const EggSelectOption& option) {
    if (option.ItemID.empty()) return;
    const auto need = std::ranges::find(needs, option.ItemID, &EggLocks::Need::ItemID);
    if (need == needs.end()) return needs.push_back({option.ItemID, 1, option.Text});
    ++need->Count;
    need->Locks += "、" + option.Text;
}

}  // namespace

EggLocks::EggLocks(const EggParents& parents)
    : genderOptions(BuildGenderOptions()),
      talentMainOptions(BuildTalentMainOptions(parents.father)),
      talentOptions(BuildTalentOptions(parents)),
      skillOptions(BuildSkillOptions(parents)),
      indOptions(BuildIndOptions()) {}

const Options& EggLocks::GetOptions(EggLock lock) const {
    switch (lock) {
        case EggLock::Gender: return genderOptions;
        case EggLock::TalentMain: return talentMainOptions;
        case EggLock::Talent: return talentOptions;
        case EggLock::Skill: return skillOptions;
        default: return indOptions;
    }
}

void EggLocks::Choose(EggLock lock, int index) {
    if (index >= 0 && index < std::ssize(GetOptions(lock))) indices[ToInt(lock)] = index;
}

std::vector<EggLocks::Need> EggLocks::GetNeedItems() const {
    std::vector<Need> needs;
    for (const EggLock lock : AllEggLocks) AddNeedItem(needs, GetOption(lock));
    return needs;
}

int EggLocks::GetAdItemCount(const EggSelectOption& option) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const Table<std::string, int> counts{{config.UI_Egg_Item_Gender, config.UI_Egg_AD_Item_Count_Gender},
                                         {config.UI_Egg_Item_Talent, config.UI_Egg_AD_Item_Count_Talent},
                                         {config.UI_Egg_Item_Skill, config.UI_Egg_AD_Item_Count_Skill}};
    return std::max(1, counts.ValueOr(option.ItemID, config.UI_Egg_AD_Item_Count));
}
