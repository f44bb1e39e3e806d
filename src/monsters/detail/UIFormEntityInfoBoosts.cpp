// What the detail form offers for a rewarded video, and its way to a new main talent.
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "ui/UISystem.h"
#include "ui/tips/UITipTalent.h"

void UIFormEntityInfo::WireBoostButtons() {
    // Each button's place in its list is also the stat's place in EntityStats; the handlers rely
    // on the two orders being the same.
    screens::WireEach(ButtonADTalents, *this, [this](int index) { OnADTalent(index); });
    screens::WireEach(ButtonADStrives, *this, [this](int index) { OnADStrive(index); });
    Mathu::AddButton(ButtonADStudySkill, {this, &UIFormEntityInfo::OnADStudy});
    Mathu::AddButton(ButtonTalent, {this, &UIFormEntityInfo::OnShowTalent});
}

void UIFormEntityInfo::OnADTalent(int index) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const GlobalConfigString& texts = GlobalSystem::String();
    // With a limit of 3 and one boost used, 2 are left, and that number goes into the prompt.
    const int boostsLeft = config.UI_Entity_TalentUP - save->TalentSCount;
    // The full stat is tested first, so the player gets that answer even when no boosts are left.
    if (save->GetIndDataInt(EntityStats.at(index)) >= config.Entity_Indvi_Max) {
        UISystem::GetTip(texts._Text_AD_Entity_No);
    } else if (boostsLeft <= 0) {
        UISystem::GetTip(texts._Text_AD_Entity_No4);
    } else {
        const Action reward{this, [=, this] { OrderADTalent(index); }};
        UISystem::GetTipSelect(Format(texts._Text_AD_Entity_No3, boostsLeft),
                               {this, [reward] { screens::WatchAd(reward); }});
    }
}

void UIFormEntityInfo::OrderADTalent(int index) {
    // The boost is counted when the reward runs, not when the prompt opens, so declining costs
    // none.
    ++save->TalentSCount;
    save->SetIndData(EntityStats.at(index), GlobalSystem::Data().Entity_Indvi_Max);
    AudioSystem::Play(AudioUIType::Victory);
    // `true` redraws the card along with the pages.
    InitData(save, true);
}

void UIFormEntityInfo::OnADStrive(int index) {
    const GlobalConfigString& texts = GlobalSystem::String();
    // A stat without effort has nothing to clear, so no video is offered for it.
    if (save->GetStriveData(EntityStats.at(index)) <= 0) {
        UISystem::GetTip(texts._Text_AD_Entity_No2);
    } else {
        UISystem::GetTipSelect(texts._Text_AD_Entity_Clear, {this, [=, this] { OnADStrive2(index); }});
    }
}

void UIFormEntityInfo::OnADStrive2(int index) {
    screens::WatchAd({this, [=, this] { OrderADStrive(index); }});
}

void UIFormEntityInfo::OrderADStrive(int index) {
    save->SetStriveData(EntityStats.at(index), 0);
    AudioSystem::Play(AudioUIType::Victory);
    InitData(save, true);
}

void UIFormEntityInfo::OnADStudy() {
    const Action reward{this, &UIFormEntityInfo::OrderADStudy};
    UISystem::GetTipSelect(GlobalSystem::String()._Text_AD_Entity_Study2,
                           {this, [reward] { screens::WatchAd(reward); }});
}

void UIFormEntityInfo::OrderADStudy() {
    AudioSystem::Play(AudioUIType::Victory);
    // The negative amount turns the removal into a grant. It must come before InitStudySkilled,
    // which prints the number of stones and would otherwise show the old one.
    PlayerSystem::RemoveDD_Skill(-GlobalSystem::Data().AD_SkillStudy_Number);
    InitStudySkilled();
}

void UIFormEntityInfo::OnShowTalent() {
    screens::PlayClick();
    const auto tip = UISystem::GetUITip<UITipTalent>();
    tip->Init(save);
    // The callback reads `save` when it runs, and redraws the pages but not the card.
    tip->InitCall({this, [this] { InitData(save, false); }});
}
