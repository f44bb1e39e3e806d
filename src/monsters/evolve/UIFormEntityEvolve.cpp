/*
 * Builds one row for each way the monster can evolve, shows the target of the selected way and
 * carries the evolution out. Init(save) must run first, as it sets Now; OnSelect then sets
 * NowEvolve, on which GetEvoLve and OnEvolve rely. OnEvolve changes and saves the monster at once;
 * the animation that follows only shows the result and reports back through OnMessage. isEvolve
 * stays set from there until OnClose.
 */
#include "monsters/evolve/UIFormEntityEvolve.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/evolve/UIFormEntityEvolveItem.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartImageColor.h"

void UIFormEntityEvolve::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("PartEntity", PartEntity);
    bind("PartEntityImageColors", PartEntityImageColors);
    bind("ItemPref", ItemPref);
    bind("ItemEntity", ItemEntity);
    bind("ColorEvolevLocks", ColorEvolevLocks);
    bind("ButtonEvolve", ButtonEvolve);
    bind("TFFinal", TFFinal);
    bind("AnimatorEvolve", AnimatorEvolve);
    bind.Optional("Audio", Audio);
    bind("ImageEvolve1", ImageEvolve1);
    bind("ImageEvolve2", ImageEvolve2);
    bind("TextEvolve", TextEvolve);
}

bool UIFormEntityEvolve::OnMessage(std::string_view message) {
    if (message == "OnEvolveOver") {
        OnEvolveOver();
    } else if (message == "OnClose") {
        OnClose();
    } else {
        return false;
    }
    return true;
}

SaveEntityList UIFormEntityEvolve::Entitys() {
    return GlobalCache::Data().Entitys();
}

void UIFormEntityEvolve::Init() {
    UIFormFloatCall::Init();
    // The pool takes its prefab here, before Init(save) draws rows from it.
    EPC.Reset(ItemPref);
    Mathu::AddButton(ButtonEvolve, {this, &UIFormEntityEvolve::OnEvolve});
    StopEvolveAudio();
}

void UIFormEntityEvolve::Init(SaveEntityPtr save) {
    Init();
    Now = std::move(save);
    PartEntity->Init(Now, true);
    for (const auto& ground : PartEntityImageColors) ground->Init(ToInt(Now->TypeClass()), screens::TintSeconds);
    Mathu::SetActive(AnimatorEvolve, false);

    const std::vector<DataEntityEvolve>& ways = Now->Data().EvolveList;
    for (const DataEntityEvolve& way : ways) EPC.Get<UIFormEntityEvolveItem>()->Init(*this, *Now, way);
    // A monster with no way left gets the final mark and its own icon in the seen colour, and no
    // button.
    Mathu::SetActive(ButtonEvolve, !ways.empty());
    TFFinal->SetActive(ways.empty());
    if (ways.empty()) return ShowTarget(Now->Icon(), true);
    OnSelect(ways.front());
}

void UIFormEntityEvolve::InitAuto() {
    // Replaces the first way, chosen by Init(save), with the one that is due, so the button in the
    // tip evolves that one.
    OnSelect(*Now->GetEvolve());
    const GlobalConfigString& texts = GlobalSystem::String();
    UISystem::GetTipSelect(texts._Text_Evolve_Text,
                           {{texts._Text_Evolve_Button1, {this, &UIFormEntityEvolve::OnEvolve}},
                            {texts._Text_Evolve_Button2, {this, &UIFormEntityEvolve::OnClose}}},
                           false, false);
}

void UIFormEntityEvolve::OnSelect(const DataEntityEvolve& data) {
    screens::PlayClick();
    NowEvolve = &data;
    for (const auto& row : EPC.Objs) row->Get<UIFormEntityEvolveItem>()->ShowSelection(data);
    const DataEntity& target = *DataSystem::GetEntity(data.Entity);
    ShowTarget(target.GetIcon(Now->IsStar()), PlayerSystem::GetEntityBook(target.UID()));
    // The check also runs on mere selection, so picking a way whose item or talent is missing
    // shows the tip at once.
    ButtonEvolve->SetInteractable(GetEvoLve(*Now));
}

void UIFormEntityEvolve::ShowTarget(const Sprite* icon, bool isSeen) {
    ItemEntity->SetSprite(icon);
    ItemEntity->SetTint(ColorEvolevLocks.at(isSeen));
}

bool UIFormEntityEvolve::GetEvoLve(const SaveEntity& save) const {
    // A level too low is refused without a tip; the row shows its lock for that.
    if (save.Level < NowEvolve->Level) return false;
    const GlobalConfigString& texts = GlobalSystem::String();
    if (NowEvolve->Type == DataEntityEvolveType::Talent && !NowEvolve->GetTalent(save)) {
        UISystem::GetTip(Format(texts._Text_UI_Evolve2, NowEvolve->Value));
        return false;
    }
    if (NowEvolve->Type == DataEntityEvolveType::Item && !PlayerSystem::GetItem(NowEvolve->Value)) {
        UISystem::GetTip(Format(texts._Text_UI_Evolve1, NowEvolve->Value));
        return false;
    }
    return true;
}

void UIFormEntityEvolve::OnEvolve() {
    // isEvolve is cleared nowhere but in OnClose, so repeated presses spend no second item.
    if (isEvolve) return;
    screens::PlayClick();
    if (!GetEvoLve(*Now)) return;
    isEvolve = true;
    ButtonEvolve->SetInteractable(false);
    if (NowEvolve->Type == DataEntityEvolveType::Item) PlayerSystem::RemoveItem(NowEvolve->Value, 1);

    // Taken before Evolve, since Data() is asked again afterwards for the new record and the
    // ceremony shows both.
    const DataEntity& before = Now->Data();
    Now->Evolve(NowEvolve->Entity);
    const DataEntity& after = Now->Data();
    PlayerSystem::OnUnLockBook(after.UID());
    // The item is saved as spent, so the evolution must not wait for the end of the ceremony.
    PlayerSystem::SavePlayer();

    ImageEvolve1->SetSprite(before.Icon);
    ImageEvolve2->SetSprite(after.Icon);
    TextEvolve->SetText(before.Name + GlobalSystem::String()._Text_Evolve_Info + after.Name);
    AudioSystem::SetAudio(false);
    // Set before the ceremony is activated, so that Audio2 already governs the source when it
    // appears.
    RefreshEvolveAudio();
    Mathu::SetActive(AnimatorEvolve, true);
    AnimatorEvolve->Rewind();
}

void UIFormEntityEvolve::OnEvolveOver() {
    PlayerSystem::SavePlayer();
}

// The source lies within the ceremony and sounds as that appears.
void UIFormEntityEvolve::RefreshEvolveAudio() {
    StopEvolveAudio();
    if (Audio) Audio->SetEnabled(GlobalCache::Data().Audio2);
}

void UIFormEntityEvolve::StopEvolveAudio() {
    if (!Audio) return;
    Audio->Stop();
    Audio->SetEnabled(false);
}

void UIFormEntityEvolve::OnClose() {
    // The flag tells whether a ceremony silenced the audio system, and is reset for the next
    // opening. After a plain close the audio is left alone; after an evolution it comes back only
    // if Audio is on.
    if (std::exchange(isEvolve, false)) {
        StopEvolveAudio();
        if (GlobalCache::Data().Audio) AudioSystem::SetAudio(true);
    }
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}
