/*
 * Shows what one monster gained in a battle: its level, a label of the gains and an experience
 * bar. Init works out both ends of the bar's run, and OnEnabled plays it, so Init has to come
 * first.
 */
#include "ui/battle/result/UIExpEntity.h"

#include "data/monster/SaveEntity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/parts/UIPartSlider.h"

namespace {

std::string GainLabel(const SaveEntity& save) {
    std::string label = fmt::format("+{0}", save.BattleExpTotal());
    if (save.ExpShareAdd > 0) label += fmt::format("  共享+{0}", save.ExpShareAdd);
    // A start level of 0 or one equal to the present level adds nothing; from 5 to 7 it adds
    // "Lv5->7".
    if (save.BattleStartLevel > 0 && save.BattleStartLevel != save.Level) {
        label += fmt::format("  Lv{0}->{1}", save.BattleStartLevel, save.Level);
    }
    return label;
}

}  // namespace

void UIExpEntity::Bind(engine::Binder& bind) {
    bind("Head", Head);
    bind("Slider", Slider);
    bind("TextName", TextName);
    bind("TextLevel", TextLevel);
    bind("TextUP", TextUP);
}

void UIExpEntity::Init(const SaveEntityPtr& save) {
    Head->SetSprite(save->Icon());
    TextName->SetText(save->Name());
    TextLevel->SetText(fmt::format("Lv{0}", save->Level));
    // Counts below 2 read plain "UP" and three reads "UP x3".
    TextUP->SetText(save->LevelUpCount < 2 ? "UP" : fmt::format("UP x{0}", save->LevelUpCount));
    Mathu::SetActive(TextUP, save->IsLevelUp);

    // After a level-up the old experience belongs to another level's scale, so the run starts at
    // 0. Otherwise 30 of 120 starts it at 0.25. The floor of 1 avoids dividing by zero.
    progBefore = save->IsLevelUp ? 0 : static_cast<float>(save->BattleStartExp) / std::max(save->ExpMax(), 1);
    progAfter = save->ProgExp();
    Slider->SetText(GainLabel(*save));
    Slider->SetInit(progAfter);
}

void UIExpEntity::OnEnabled() {
    // Init has already set the bar to its end, so without a gain there is nothing to play.
    if (progBefore == progAfter) return;
    Slider->SetInit(progBefore);
    Slider->Init(progAfter);
}
