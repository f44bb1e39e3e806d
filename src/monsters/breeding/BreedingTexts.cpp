/*
 * Finds a stat's configured display name, or else its enum name, and turns a refusal reason into a
 * false answer.
 */
#include "monsters/breeding/BreedingTexts.h"

#include "data/config/GlobalSystem.h"
#include "ui/UISystem.h"

namespace breeding {

std::string GetIndName(DataEntityType stat) {
    return GlobalSystem::Data().Dict_Entity_Type_UI.ValueOr(stat, EnumName(stat));
}

bool Refuse(const std::string& reason, bool showTip) {
    if (showTip) UISystem::GetTip(reason);
    return false;
}

}  // namespace breeding
