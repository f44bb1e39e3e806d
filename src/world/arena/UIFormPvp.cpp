/*
 * Gathers two teams and the battle rules in GlobalCache, then loads the battle scene. Opening the
 * form fills side A from the player's own monsters and empties side B; the set buttons replace
 * either side with what the code field decodes to. Each change of a team is followed by OrderPrew,
 * which redraws that side. Levels are adjusted only when the fight starts.
 */
#include "world/arena/UIFormPvp.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/DecodeClass.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "frame/SceneSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntityItem.h"
#include "ui/parts/UIPartSlider.h"
#include "world/FormMusic.h"

void UIFormPvp::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("SliderAuto", SliderAuto);
    bind("SliderItem", SliderItem);
    bind("PartSlider", PartSlider);
    bind("InputCode", InputCode);
    bind("ButtonCreate", ButtonCreate);
    bind("Buttons", Buttons);
    bind("PrefObjs", PrefObjs);
    bind("TFEmpty", TFEmpty);
    bind("Music", Music);
}

void UIFormPvp::Init() {
    UIFormFloatCall::Init();
    Mathu::AddButton(ButtonCreate, {this, &UIFormPvp::OnCreate});
    Mathu::AddButton(Buttons.at(0), {this, &UIFormPvp::OnSetA});
    Mathu::AddButton(Buttons.at(1), {this, &UIFormPvp::OnSetB});
    Mathu::AddButton(Buttons.at(2), {this, &UIFormPvp::OnCombat});
    SliderAuto->OnValueChanged.Set({this, &UIFormPvp::OnAuto});
    SliderItem->OnValueChanged.Set({this, &UIFormPvp::OnItem});
    PartSlider->Slider->OnValueChanged.Set({this, &UIFormPvp::OnSelectLevel});

    // Set silently, since the handlers are already attached and OnItem would save the player just
    // for opening the form.
    SliderAuto->SetValueSilently(GlobalCache::Pvp_IsAuto ? 1 : 0);
    SliderItem->SetValueSilently(GlobalCache::Data().Pvp_CanUseItem ? 1 : 0);
    PartSlider->Slider->SetValueSilently(static_cast<float>(GlobalCache::Pvp_Level));
    // The silent set did not call the handler, so it is called by hand to fill Level and the
    // label.
    OnSelectLevel(PartSlider->Slider->Value());

    for (size_t side = 0; side < EPCs.size(); ++side) EPCs[side].Reset(PrefObjs.at(side));
    // The round trip through a code yields separate monsters, whose levels IniTeamState may
    // overwrite.
    GlobalCache::Pvp_TeamA = DecodeClass::GetCode_2(DecodeClass::GetCode(GlobalCache::Data().EntitysSelf()));
    // The teams are static and outlast the form, so an earlier opponent would still be there.
    GlobalCache::Pvp_TeamB.clear();
    OrderPrew(GlobalCache::Pvp_TeamA, 0);
    OrderPrew(GlobalCache::Pvp_TeamB, 1);
    Music->Play();
}

void UIFormPvp::Recycle() {
    for (EntityPoolControl& pool : EPCs) pool.Recycle();
}

void UIFormPvp::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

void UIFormPvp::OrderPrew(const SaveEntityList& entitys, int index) {
    // Returns the old cells first, or a second team would be listed behind the first.
    EPCs.at(index).Recycle();
    for (const SaveEntityPtr& monster : entitys) EPCs[index].Get<UIPartEntityItem>()->Init(monster);
    TFEmpty.at(index)->SetActive(entitys.empty());
}

void UIFormPvp::OnCreate() {
    InputCode->SetText(DecodeClass::GetCode(GlobalCache::Data().Entitys()));
}

void UIFormPvp::OnSetA() {
    // A code that yields no monsters leaves the side empty, which shows its empty mark and makes
    // OnCombat refuse.
    GlobalCache::Pvp_TeamA = DecodeClass::GetCode_2(InputCode->GetText());
    OrderPrew(GlobalCache::Pvp_TeamA, 0);
}

void UIFormPvp::OnSetB() {
    GlobalCache::Pvp_TeamB = DecodeClass::GetCode_2(InputCode->GetText());
    OrderPrew(GlobalCache::Pvp_TeamB, 1);
}

void UIFormPvp::OnAuto(float val) {
    GlobalCache::Pvp_IsAuto = val >= 1;
}

void UIFormPvp::OnItem(float val) {
    // Unlike the auto switch, this one belongs to the player's data and is saved at once.
    GlobalCache::Data().Pvp_CanUseItem = val >= 1;
    PlayerSystem::SavePlayer();
}

void UIFormPvp::OnSelectLevel(float val) {
    GlobalCache::Pvp_Level = Level = static_cast<int>(val);
    PartSlider->SetText(GlobalSystem::String().Dict_UI_Pvp_Level[Level]);
}

void UIFormPvp::OnCombat() {
    const GlobalConfigString& texts = GlobalSystem::String();
    if (GlobalCache::Pvp_TeamA.empty() || GlobalCache::Pvp_TeamB.empty()) {
        // If both sides are empty, only the message for side A appears.
        UISystem::GetTip(GlobalCache::Pvp_TeamA.empty() ? texts._Text_Pvp_Start_NoA : texts._Text_Pvp_Start_NoB);
        return;
    }
    IniTeamState(GlobalCache::Pvp_TeamA);
    IniTeamState(GlobalCache::Pvp_TeamB);
    GlobalCache::LevelType() = LevelType::Pvp;
    SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
}

void UIFormPvp::IniTeamState(const SaveEntityList& list) {
    for (const SaveEntityPtr& monster : list) {
        // A level 30 monster fights at 50 under rule 1, at 100 under rule 2, and stays at 30 under
        // any other.
        if (GlobalCache::Pvp_Level == 1) monster->Level = 50;
        if (GlobalCache::Pvp_Level == 2) monster->Level = 100;
        // Runs under every rule, and after the level change so that it works from the final level.
        monster->InitData();
    }
}
