// The rows of a breeding card: a stat with its value, a skill and a talent. Their colours tell what is at its maximum,
// locked or inherited; otherwise a row keeps the colour of its template.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityEggSelectIndItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const std::string& Info, const std::string& Value, bool isMax, bool isLock);
    void Recycle() { Init("-", "-", false, false); }

private:
    void CacheDefaultColor();

    Ref<engine::Text> TextName, TextValue;
    Color ColorMax{0, 1, 0, 1};
    Color ColorLock{1, 0.92156863f, 0.015686275f, 1};
    bool hasDefaultColor = false;
    Color defaultColor;
};

// What the skill and talent rows share: one name.
class EggNameRow : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const std::string& Info, bool isInherit);
    void InitUnknown() { Init("?", false); }
    void Recycle() { Init("-", false); }

private:
    void CacheDefaultColor();

    Ref<engine::Text> TextName;
    Color ColorInherit{0, 1, 0, 1};
    bool hasDefaultColor = false;
    Color defaultColor;
};

class UIFormEntityEggSelectSkillItem : public EggNameRow {
public:
    // An empty identifier shows as unknown.
    void InitSkill(const std::string& skillID, bool isInherit);
};

class UIFormEntityEggSelectTalentItem : public EggNameRow {
public:
    // An empty identifier shows as unknown.
    void InitTalent(const std::string& talentID, bool isInherit);
};
