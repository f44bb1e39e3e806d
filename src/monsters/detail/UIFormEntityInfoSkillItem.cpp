/*
 * Draws one skill as a row and passes its clicks on to the detail form. The two-argument Init
 * stores the form, looks up the skill and calls the virtual Init, where a relearn row adds its own
 * parts. Clear empties a row so that it can be filled again. A click on a known skill selects it,
 * while a relearn row just has its skill described; its study button leads through a stone or a
 * video to the form's learn mode.
 */
#include "monsters/detail/UIFormEntityInfoSkillItem.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartImage.h"

namespace {
constexpr float EmptyAlpha = 0.7f;
}

void UIFormEntityInfoSkillItem::Bind(engine::Binder& bind) {
    bind("CGroup", CGroup);
    bind("Button", Button);
    bind.Optional("ButtonClass", ButtonClass);
    bind("Image", Image);
    bind("ImageSkill", ImageSkill);
    bind("TextInfo", TextInfo);
    bind("TextSP", TextSP);
    bind("PartClass", PartClass);
    bind.Optional("TFFilled", TFFilled);
    bind.Optional("TFEmpty", TFEmpty);
    bind("Colors", Colors);
}

void UIFormEntityInfoSkillItem::Init(UIFormEntityInfo& form, const std::string& id) {
    control = form;
    // The id must name an existing skill, because the pointer is followed at once.
    skill = DataSystem::GetSkill(id);
    Init(*skill);
}

void UIFormEntityInfoSkillItem::Init(const DataSkill& data) {
    SetFilled(true);
    TextInfo->SetText(data.Name);
    TextSP->SetText(std::to_string(data.PP()));
    ImageSkill->SetSprite(data.Icon);
    PartClass->Init(ToInt(data.TypeClass()));
    Mathu::AddButton(Button, {this, &UIFormEntityInfoSkillItem::OnClick});
    Mathu::AddButton(ButtonClass, {this, [element = data.TypeClass()] { UIPartEntity::OnLookAttribute(element); }});
}

void UIFormEntityInfoSkillItem::Clear() {
    // The form recognises an empty row by this null, which it reads through Data().
    skill = nullptr;
    SetFilled(false);
    TextInfo->SetText("");
    TextSP->SetText("");
    PartClass->Init(0);
}

void UIFormEntityInfoSkillItem::SetFilled(bool isFilled) {
    CGroup->SetAlpha(isFilled ? 1 : EmptyAlpha);
    CGroup->SetInteractable(isFilled);
    Mathu::SetActive(ImageSkill, isFilled);
    Mathu::SetActive(TFFilled, isFilled);
    Mathu::SetActive(TFEmpty, !isFilled);
}

void UIFormEntityInfoSkillItem::SetSelected(bool isSelected) {
    Image->SetTint(screens::ColorAt(Colors, isSelected));
}

void UIFormEntityInfoSkillItem::OnClick() {
    // The row does not colour itself: the form does it, as the other rows must lose their mark
    // too.
    control->OnSelectSkill(this);
}

void UIFormEntityInfoSkillStudyItem::Bind(engine::Binder& bind) {
    UIFormEntityInfoSkillItem::Bind(bind);
    bind.Optional("PartSkillType", PartSkillType);
    bind.Optional("ButtonStudy", ButtonStudy);
}

// This override hides the two-argument Init by name, so the form fills these rows through the base
// type.
void UIFormEntityInfoSkillStudyItem::Init(const DataSkill& data) {
    UIFormEntityInfoSkillItem::Init(data);
    if (PartSkillType) PartSkillType->Init(ToInt(data.TypeAtt()));
    Mathu::AddButton(ButtonStudy, {this, &UIFormEntityInfoSkillStudyItem::OnStudy});
}

void UIFormEntityInfoSkillStudyItem::OnClick() {
    control->OnShowSkillStudy();
    // `false` leaves skillSelect alone, so moving and forgetting still act on the skill the
    // monster knows.
    control->OnSelectSkill(*skill, false);
}

void UIFormEntityInfoSkillStudyItem::OnStudy() {
    if (PlayerSystem::GetDD_Skill(1)) {
        // The stone is spent before learn mode opens, and giving up in OnSkillExit does not return
        // it.
        PlayerSystem::RemoveDD_Skill(1);
        return OrderStudy();
    }
    AudioSystem::Play(AudioUIType::Defeated);
    const auto agree = [this] {
        AudioSystem::Play(AudioUIType::Victory);
        OnADStudy();
    };
    UISystem::GetTipSelect(GlobalSystem::String()._Text_AD_Entity_Study1, {this, agree});
}

void UIFormEntityInfoSkillStudyItem::OnADStudy() {
    screens::WatchAd({this, &UIFormEntityInfoSkillStudyItem::OrderStudy});
}

void UIFormEntityInfoSkillStudyItem::OrderStudy() {
    control->InitSkill(*skill);
}
