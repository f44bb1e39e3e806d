/*
 * Shows the saved settings on sliders and writes each change straight into the global record, then
 * refreshes the labels and, where needed, the systems that use it. Init fills the sliders before
 * it connects their handlers. A redeemed code is looked up in the table read with the form, and
 * its line goes to the command console. Slider changes stay in memory until a save, which OnClose
 * makes.
 */
#include "world/settings/UIFormSet.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "frame/GameSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Maths.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartSlider.h"
#include "world/map/UIFormMap.h"
#include "world/menu/UIStartGameControl.h"
#include "world/settings/CommandConsole.h"

void UIFormSet::Bind(engine::Binder& bind) {
    UIFormFloat::Bind(bind);
    bind("SliderSpeed", SliderSpeed);
    bind("SliderFPS", SliderFPS);
    bind("SliderAudio", SliderAudio);
    bind("SliderAudio2", SliderAudio2);
    bind("ButtonOp2", ButtonOp2);
    bind("ButtonDelete", ButtonDelete);
    bind("InputKey", InputKey);
    bind("ButtonKeyUse", ButtonKeyUse);
    bind("InputCode", InputCode);
    bind("ButtonCode", ButtonCode);
    bind("ButtonExitGame", ButtonExitGame);
}

void UIFormSet::Init() {
    UIFormFloat::Init();
    // Comes before the handlers are connected, so the form opens on the saved values without
    // passing through them.
    InitSet();
    SliderSpeed->Slider->OnValueChanged.Set({this, &UIFormSet::OnSpeed});
    SliderFPS->Slider->OnValueChanged.Set({this, &UIFormSet::OnFPS});
    SliderAudio->OnValueChanged.Set({this, &UIFormSet::OnAudio});
    SliderAudio2->OnValueChanged.Set({this, &UIFormSet::OnAudio2});
    Mathu::AddButton(ButtonOp2, &OnHome);
    Mathu::AddButton(ButtonDelete, {this, &UIFormSet::OnDelete});
    Mathu::AddButton(ButtonKeyUse, {this, &UIFormSet::OnKey});
    // The lambda picks the overload without arguments; the bare name OnCode would be ambiguous.
    Mathu::AddButton(ButtonCode, {this, [this] { OnCode(); }});
    // On the way out the player system saves, and waits for the writer.
    Mathu::AddButton(ButtonExitGame, &engine::Platform::Quit);
    Mathu::SetActive(ButtonCode, false);
    Mathu::SetActive(InputCode, false);
}

void UIFormSet::OnClose() {
    UISystem::PushUIForm(this);
    PlayerSystem::SavePlayer();
}

void UIFormSet::InitSet() {
    const GlobalCacheData& record = GlobalCache::Data();
    // The sliders are set silently because Switch comes back here while the handlers are
    // connected. A notifying change would run them again from within a handler.
    SliderSpeed->Slider->SetValueSilently(static_cast<float>(record.Set_Speed));
    SliderFPS->Slider->SetValueSilently(static_cast<float>(record.Set_FPS));
    SliderAudio->SetValueSilently(record.Audio ? 1 : 0);
    SliderAudio2->SetValueSilently(record.Audio2 ? 1 : 0);
    AudioSystem::InitAudio();
    OrderFPS();
}

void UIFormSet::InitInfo() {
    // The stored settings are also the keys of the label tables, so every slider position needs a
    // label.
    SliderSpeed->SetText(GlobalSystem::String().Dict_UI_Set_Speed[GlobalCache::Data().Set_Speed]);
    SliderFPS->SetText(GlobalSystem::String().Dict_UI_Set_FPS[GlobalCache::Data().Set_FPS]);
}

// InitSet ends here too, which is how the labels are filled when the form opens.
void UIFormSet::OrderFPS() {
    GameSystem::InitSet();
    InitInfo();
}

void UIFormSet::OnSpeed(float value) {
    AudioSystem::Play(AudioUIType::Button);
    // The cast drops any fraction, so 2.7 would store 2. The speed is only recorded and labelled
    // here, while OnFPS also has the game system apply its value.
    GlobalCache::Data().Set_Speed = static_cast<int>(value);
    InitInfo();
}

void UIFormSet::OnFPS(float value) {
    AudioSystem::Play(AudioUIType::Button);
    GlobalCache::Data().Set_FPS = static_cast<int>(value);
    OrderFPS();
}

void UIFormSet::OnAudio(float value) {
    Switch(GlobalCache::Data().Audio, value);
}

void UIFormSet::OnAudio2(float value) {
    Switch(GlobalCache::Data().Audio2, value);
}

void UIFormSet::Switch(bool& setting, float value) {
    // Only exactly 1 means on; a position between the ends counts as off.
    setting = value == 1;
    InitSet();
    // Played after InitSet has applied the switch, so the click follows the new setting, not the
    // old one.
    AudioSystem::Play(AudioUIType::Button);
}

void UIFormSet::OnHome() {
    GlobalCache::InitHome();
    // Saved at once, without waiting for the form to close.
    PlayerSystem::SavePlayer();
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Set_Home);
}

void UIFormSet::OnDelete() {
    UISystem::GetTipSelect("是否删档？", [] {
        // The record is renewed before the start screen refreshes, so that the screen can show the
        // new one. The callback captures nothing and so does not depend on this form.
        GlobalCache::Data().NewGame(false);
        UIStartGameControl::RefreshInScene();
    });
}

void UIFormSet::OnKey() {
    // Brings the input to the form of the table's keys: " ABC " becomes "abc".
    const std::string key = Maths::ToLower(std::string(engine::Trim(InputKey->GetText())));
    InputKey->SetText("");
    const auto row = std::ranges::find(Data, key, &CDKData::Key);
    std::string& redeemed = GlobalCache::Data().Key;
    // The table is asked first. Its keys are never empty, so an empty field is refused as invalid
    // and does not reach the search of the redeemed codes.
    if (row == Data.end()) {
        UISystem::Refuse("兑换码无效！");
    } else if (redeemed.find(key) != std::string::npos) {
        UISystem::Refuse("兑换码已使用！");
    } else {
        // The code is recorded before its line runs, so it counts as used whatever the console
        // makes of that line.
        redeemed += key;
        OnCode(row->Code);
        AudioSystem::Play(AudioUIType::Victory);
    }
}

void UIFormSet::OnCode() {
    if (InputCode->GetText().empty()) {
        UISystem::GetTip("输入为空！");
        return;
    }
    OnCode(InputCode->GetText());
}

void UIFormSet::OnCode(const std::string& code) {
    CommandConsole::Run(code);
}

void UIFormSet::OpenKey() {
    UISystem::OpenForm<UIFormMap>()->Init(engine::World::Find<UIStartGameControl>());
}
