// The skill rows of the detail form: one kind for the skills that the monster knows, and one for those that it can
// recall with a memory stone.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityInfo;

class UIFormEntityInfoSkillItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(UIFormEntityInfo& form, const std::string& id);
    void Clear();
    void SetSelected(bool isSelected);
    // Null for an empty row.
    const DataSkill* Data() const { return skill; }

protected:
    virtual void Init(const DataSkill& data);
    virtual void OnClick();

    Ref<UIFormEntityInfo> control;
    const DataSkill* skill = nullptr;

private:
    void SetFilled(bool isFilled);

    Ref<engine::CanvasGroup> CGroup;
    Ref<engine::Button> Button, ButtonClass;
    Ref<engine::Image> Image, ImageSkill;
    Ref<engine::Text> TextInfo, TextSP;
    Ref<UIPartImage> PartClass;
    Ref<Node> TFFilled, TFEmpty;  // the captions of either state
    std::vector<Color> Colors;    // normal, selected
};

class UIFormEntityInfoSkillStudyItem : public UIFormEntityInfoSkillItem {
public:
    void Bind(engine::Binder& bind) override;

protected:
    void Init(const DataSkill& data) override;
    // Describes the skill without selecting it.
    void OnClick() override;

private:
    void OnStudy();
    void OnADStudy();
    void OrderStudy();

    Ref<UIPartImage> PartSkillType;
    Ref<engine::Button> ButtonStudy;
};
