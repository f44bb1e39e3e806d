#include "monsters/breeding/UIFormEntityEggSelectRows.h"

#include "engine/widgets/Text.h"
#include "monsters/breeding/BreedingTexts.h"

void UIFormEntityEggSelectIndItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("TextValue", TextValue);
    bind("ColorMax", ColorMax);
    bind("ColorLock", ColorLock);
}

void UIFormEntityEggSelectIndItem::Init(const std::string& Info, const std::string& Value, bool isMax, bool isLock) {
    if (!defaultColor) defaultColor = TextValue->Tint();
    TextName->SetText(Info);
    TextValue->SetText(Value);
    TextValue->SetTint(isLock ? ColorLock : isMax ? ColorMax : *defaultColor);
}

void EggNameRow::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("ColorInherit", ColorInherit);
}

void EggNameRow::Init(const std::string& Info, bool isInherit) {
    if (!defaultColor) defaultColor = TextName->Tint();
    TextName->SetText(Info);
    TextName->SetTint(isInherit ? ColorInherit : *defaultColor);
}

void UIFormEntityEggSelectSkillItem::InitSkill(const std::string& skillID, bool isInherit) {
    if (skillID.empty()) return InitUnknown();
    Init(breeding::GetSkillName(skillID), isInherit);
}

void UIFormEntityEggSelectTalentItem::InitTalent(const std::string& talentID, bool isInherit) {
    if (talentID.empty()) return InitUnknown();
    Init(breeding::GetTalentName(talentID), isInherit);
}
