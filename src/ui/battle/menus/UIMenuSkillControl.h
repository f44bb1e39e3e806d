// The page of skills: a button for each that the monster on the field knows, showing whether it can be paid for and
// how it would fare against the monster's present target.
#pragma once

#include "data/Fwd.h"
#include "ui/battle/menus/UIMenuList.h"
#include "ui/battle/menus/UIOptionCostItem.h"

class UIOptionSkillItem : public UIOptionCostItem {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const DataSkill& data);
    void InitCD();

private:
    void OnSkill();
    void RefreshBadge();

    Ref<engine::Image> ImageIcon;
    Ref<UIPartImage> PartImage;  // effective, resisted, neutral
    Ref<UIPartImage> PartClass;
    Ref<UIPartImageColor> PartColor;
    float TimeCD = 0.25f;  // seconds between two looks at the target

    const DataSkill* skill = nullptr;
    float timer = 0;
};

class UIMenuSkillControl : public UIMenuList<UIOptionSkillItem> {
public:
    void InitSkill();
    void VSUpdate();
    static void OnSkill(const DataSkill& skill);

private:
    void AddSkill(const std::string& id);
};
