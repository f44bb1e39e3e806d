/*
 * Turns the skills of the monster on the field into buttons and keeps their cost shade and match
 * badge current. InitSkill rebuilds the list and has to be called again when another monster takes
 * the field. VSUpdate then drives each button, and a press hands the skill to the local player's
 * control.
 */
#include "ui/battle/menus/UIMenuSkillControl.h"

#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "data/DataSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/UIStateControl.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartImageColor.h"

namespace {
enum Badge { Effective, Resisted, Neutral };
}

void UIOptionSkillItem::Bind(engine::Binder& bind) {
    UIOptionCostItem::Bind(bind);
    bind("ImageIcon", ImageIcon);
    bind("PartImage", PartImage);
    bind("PartClass", PartClass);
    bind("PartColor", PartColor);
    bind("TimeCD", TimeCD);
}

void UIOptionSkillItem::Init(const DataSkill& data) {
    // Keeps the address, not a copy, so the skill record must outlive the button's use of it.
    skill = &data;
    ImageIcon->SetSprite(skill->Icon);
    TextName->SetText(skill->Name);
    TextInfo->SetText(fmt::format("威力：{0}", skill->AttackSumInfo()) + fmt::format("\n羁绊：{0}", skill->PP()));
    PartClass->Init(ToInt(skill->TypeClass()));
    PartColor->Init(ToInt(skill->TypeClass()), 0);
    Mathu::AddButton(Button, {this, &UIOptionSkillItem::OnSkill});
    // Gives the button a first state at once instead of leaving it until the next update.
    InitCD();
}

void UIOptionSkillItem::InitCD() {
    // With no monster to pay, the badge goes neutral and the timer stands still.
    if (!ShowReadiness(static_cast<float>(skill->PP()))) return PartImage->Init(Neutral);
    timer += engine::Time::Delta();
    // The shade moves at each call, but the target is looked at only now and then. With a TimeCD
    // of 0.25 and frames of 0.1 seconds, the third call reaches 0.3 and looks; the timer then
    // restarts from 0.
    if (timer < TimeCD) return;
    timer = 0;
    RefreshBadge();
}

void UIOptionSkillItem::OnSkill() {
    UIMenuSkillControl::OnSkill(*skill);
}

void UIOptionSkillItem::RefreshBadge() {
    // The monster is not tested here, because InitCD comes this far only after ShowReadiness has
    // found one.
    const Ref<EntityBase> target = UIStateControl::Entity()->AIAttackEnemy();
    // Needed for the call alone; the badge goes by the match that it returns.
    int damage = 1;
    // Having no target counts as None and so shows the neutral badge.
    const auto match =
        target && target->Save ? target->Save->GetSkillRestrain(*skill, damage) : EntityRestrainType::None;
    PartImage->Init(match == EntityRestrainType::Good  ? Effective
                    : match == EntityRestrainType::Bad ? Resisted
                                                       : Neutral);
}

void UIMenuSkillControl::InitSkill() {
    Recycle();
    const Ref<EntityBase> entity = UIStateControl::Entity();
    // The old buttons are already gone by now, so without a monster the page stays empty.
    if (!entity || !entity->Save) return;
    for (const std::string& id : entity->Save->Skills) AddSkill(id);
}

void UIMenuSkillControl::AddSkill(const std::string& id) {
    // An id without a skill record is passed over, so there may be fewer buttons than ids.
    if (DataSystem::IsSkill(id)) AddButton().Init(*DataSystem::GetSkill(id));
}

void UIMenuSkillControl::VSUpdate() {
    for (const Ref<UIOptionSkillItem>& item : list) item->InitCD();
}

void UIMenuSkillControl::OnSkill(const DataSkill& skill) {
    if (PlayerSystem::IsLocal()) PlayerSystem::LocalAI()->OrderSkill(skill);
}
