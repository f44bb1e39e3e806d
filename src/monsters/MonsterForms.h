// Opens the monster screens on behalf of the layers below, which cannot name them.
#pragma once

#include "ui/MonsterScreens.h"

class MonsterForms : public MonsterScreens {
public:
    Ref<UIFormFloatCall> OpenInfo(const SaveEntityPtr& save, const EntityInfoOptions& options) override;
    Ref<UIFormFloatCall> OpenSkill(const SaveEntityPtr& save, const std::string& skill) override;
    Ref<UIFormFloatCall> OpenEvolve(const SaveEntityPtr& save) override;
    Ref<UITip> OpenEntitySelect(EntityCallback call, const SaveEntityList& filters, EntityFilterTip filterTip) override;
    Ref<UITip> OpenEntitySelectBox(EntitySlotCallback call, const SaveEntityList& filters,
                                   EntityFilterTip filterTip) override;
};
