/*
 * Implements the MonsterScreens interface by fetching a form or tip from UISystem, initialising it
 * with the caller's data and returning it as its base type. Callers thus depend on the interface
 * alone.
 */
#include "monsters/MonsterForms.h"

#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/evolve/UIFormEntityEvolve.h"
#include "monsters/picker/UITipEntitySelect.h"
#include "ui/UISystem.h"

Ref<UIFormFloatCall> MonsterForms::OpenInfo(const SaveEntityPtr& save, const EntityInfoOptions& options) {
    return UIFormEntityInfo::Open(save, options);
}

// Uses the same form as OpenInfo, but starts it through InitSkill with the given skill.
Ref<UIFormFloatCall> MonsterForms::OpenSkill(const SaveEntityPtr& save, const std::string& skill) {
    const auto form = UISystem::GetUIForm<UIFormEntityInfo>();
    form->InitSkill(save, skill);
    return form;
}

Ref<UIFormFloatCall> MonsterForms::OpenEvolve(const SaveEntityPtr& save) {
    const auto form = UISystem::GetUIForm<UIFormEntityEvolve>();
    form->Init(save);
    // Follows Init, which hands the form its monster first.
    form->InitAuto();
    return form;
}

Ref<UITip> MonsterForms::OpenEntitySelect(EntityCallback call, const SaveEntityList& filters,
                                          EntityFilterTip filterTip) {
    const auto tip = UISystem::GetUITip<UITipEntitySelect>();
    tip->Init(std::move(call), filters, std::move(filterTip));
    return tip;
}

// Shares the tip class with OpenEntitySelect; the initialiser called decides which kind of
// callback it serves.
Ref<UITip> MonsterForms::OpenEntitySelectBox(EntitySlotCallback call, const SaveEntityList& filters,
                                             EntityFilterTip filterTip) {
    const auto tip = UISystem::GetUITip<UITipEntitySelect>();
    tip->InitBoxItem(std::move(call), filters, std::move(filterTip));
    return tip;
}
