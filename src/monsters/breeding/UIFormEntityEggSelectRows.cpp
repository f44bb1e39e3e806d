/*
 * Writes the texts of a card's rows and picks their colours. Each row remembers the tint its
 * template gave it the first time it is filled, and goes back to it whenever no special colour
 * applies.
 */
#include "monsters/breeding/UIFormEntityEggSelectRows.h"

#include "engine/widgets/Text.h"
#include "monsters/ScreenHelpers.h"

void UIFormEntityEggSelectIndItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("TextValue", TextValue);
    bind("ColorMax", ColorMax);
    bind("ColorLock", ColorLock);
}

void UIFormEntityEggSelectIndItem::Init(const std::string& Info, const std::string& Value, bool isMax, bool isLock) {
    CacheDefaultColor();
    TextName->SetText(Info);
    TextValue->SetText(Value);
    // A lock outranks the maximum, so a locked stat at its maximum shows the lock colour.
    TextValue->SetTint(isLock ? ColorLock : isMax ? ColorMax : defaultColor);
}

void UIFormEntityEggSelectIndItem::CacheDefaultColor() {
    // The tint is read once, before the first SetTint. Read later, it could be the maximum or lock
    // colour of an earlier fill, and the row would never return to normal.
    if (!std::exchange(hasDefaultColor, true)) defaultColor = TextValue->Tint();
}

void EggNameRow::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("ColorInherit", ColorInherit);
}

void EggNameRow::Init(const std::string& Info, bool isInherit) {
    CacheDefaultColor();
    TextName->SetText(Info);
    TextName->SetTint(isInherit ? ColorInherit : defaultColor);
}

void EggNameRow::CacheDefaultColor() {
    if (!std::exchange(hasDefaultColor, true)) defaultColor = TextName->Tint();
}

void UIFormEntityEggSelectSkillItem::InitSkill(const std::string& skillID, bool isInherit) {
    // An unknown name drops isInherit, so "?" keeps the template's colour even on the child's
    // card.
    if (skillID.empty()) return InitUnknown();
    Init(screens::GetSkillName(skillID), isInherit);
}

void UIFormEntityEggSelectTalentItem::InitTalent(const std::string& talentID, bool isInherit) {
    if (talentID.empty()) return InitUnknown();
    Init(screens::GetTalentName(talentID), isInherit);
}
