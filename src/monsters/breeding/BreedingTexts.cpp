#include "monsters/breeding/BreedingTexts.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "ui/UISystem.h"

namespace breeding {
namespace {

std::string NameOf(const DataBase* record, const std::string& id) {
    return record && !record->Name.empty() ? record->Name : id;
}

}  // namespace

std::string GetTalentName(const std::string& id) {
    return NameOf(DataSystem::DictTalent().ValueOr(id, nullptr), id);
}

std::string GetSkillName(const std::string& id) {
    return NameOf(DataSystem::DictSkill().ValueOr(id, nullptr), id);
}

std::string GetIndName(DataEntityType stat) {
    return GlobalSystem::Data().Dict_Entity_Type_UI.ValueOr(stat, EnumName(stat));
}

bool Refuse(const std::string& reason, bool showTip) {
    if (showTip) UISystem::GetTip(reason);
    return false;
}

}  // namespace breeding
