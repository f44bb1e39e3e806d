/*
 * Connects the menu's buttons to the forms they open, and runs the save and the scene's music.
 * Which entries can be pressed follows GlobalCache's IsInit, so Refresh has to be called again
 * whenever that changes. Saving runs as a task over several frames: OnSave opens a box and starts
 * the task, AwaitSave waits, and OnSave2 closes the box and reports the result. The flag isSave
 * spans that whole path and keeps a second save from starting.
 */
#include "world/menu/UIStartGameControl.h"

#include "data/GlobalCache.h"
#include "data/save/ESaveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "frame/audio/AudioControl.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/book/UIFormBook.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/party/UIFormEntityBag.h"
#include "ui/UISystem.h"
#include "ui/tips/UITipHint.h"
#include "world/bag/UIFormBag.h"
#include "world/events/UIFormActive.h"
#include "world/level/UIFormLevel.h"
#include "world/menu/UIFormDevTeam.h"
#include "world/menu/UIFormHelp.h"
#include "world/settings/UIFormSet.h"

namespace {

// Long enough for the "saving" box to be read, however fast the disk is.
constexpr float SaveNoticeSeconds = 2;

}  // namespace

void UIStartGameControl::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("ButtonPCBox", ButtonPCBox);
    bind("ButtonBook", ButtonBook);
    bind("ButtonBag", ButtonBag);
    bind("ButtonEntity", ButtonEntity);
    bind("ButtonSet", ButtonSet);
    bind("ButtonDevTeam", ButtonDevTeam);
    bind("ButtonActive", ButtonActive);
    bind("ButtonHelp", ButtonHelp);
    bind("ButtonUpdate", ButtonUpdate);
    bind("ButtonSave", ButtonSave);
    bind("TFMain", TFMain);
    bind("Music", Music);
    bind("MenuMusic", MenuMusic);
}

void UIStartGameControl::OnStarted() {
    Mathu::AddButton(Button, {this, [this] { OpenLevel(true); }});
    Mathu::AddButton(ButtonPCBox, {this, &UIStartGameControl::OpenPCBox});
    Mathu::AddButton(ButtonBook, {this, &UIStartGameControl::OpenBook});
    Mathu::AddButton(ButtonEntity, {this, &UIStartGameControl::OpenEntity});
    Mathu::AddButton(ButtonBag, {this, &UIStartGameControl::OpenBag});
    Mathu::AddButton(ButtonSet, {this, &UIStartGameControl::OpenSet});
    Mathu::AddButton(ButtonActive, {this, &UIStartGameControl::OpenActive});
    Mathu::AddButton(ButtonUpdate, {this, &UIStartGameControl::OpenActiveUpdate});
    Mathu::AddButton(ButtonDevTeam, {this, &UIStartGameControl::OpenDevTeam});
    Mathu::AddButton(ButtonHelp, {this, &UIStartGameControl::OpenHelp});
    Mathu::AddButton(ButtonSave, {this, &UIStartGameControl::OnSave});
    Refresh();
    // The result is kept in a member so that what it holds lives on with the menu.
    formsReadAhead = UISystem::ReadAheadForms<UIFormLevel, UIFormPCBox, UIFormBook, UIFormEntityBag, UIFormBag,
                                              UIFormSet, UIFormActive, UIFormDevTeam, UIFormHelp>();
}

void UIStartGameControl::RefreshInScene() {
    if (const auto menu = engine::World::Find<UIStartGameControl>()) menu->Refresh();
}

void UIStartGameControl::Refresh() {
    // The remaining buttons are left alone. The main one in particular has to work before a game
    // has been started, as it leads to the node screen.
    for (const auto& button : {ButtonPCBox, ButtonEntity, ButtonBag, ButtonActive, ButtonUpdate, ButtonSave}) {
        button->SetInteractable(GlobalCache::Data().IsInit);
    }
}

void UIStartGameControl::LoadSave() {
    const GameStateType outcome = GlobalCache::StateType;
    // Only a battle that was won or lost leads back to the node screen. It passes false, so
    // returning does not count as a click and InitContinueGo is not run.
    if (outcome == GameStateType::Victory || outcome == GameStateType::Defeated) OpenLevel(false);
    AudioSystem::InitAudio();
}

void UIStartGameControl::OpenLevel(bool isClick) {
    const auto form = UISystem::OpenForm<UIFormLevel>();
    // When InitContinue returns true, the form is left as it is: neither Init nor the roll for a
    // click follows.
    if (form->InitContinue(this)) return;
    form->Init(this);
    if (isClick) form->InitContinueGo();
}

void UIStartGameControl::OpenPCBox() {
    UISystem::OpenForm<UIFormPCBox>()->Init();
}

void UIStartGameControl::OpenBook() {
    UISystem::OpenForm<UIFormBook>()->Init();
}

void UIStartGameControl::OpenEntity() {
    UISystem::OpenForm<UIFormEntityBag>()->Init();
}

void UIStartGameControl::OpenBag() {
    UISystem::OpenForm<UIFormBag>()->Init();
}

void UIStartGameControl::OpenSet() {
    UISystem::OpenForm<UIFormSet>()->Init();
}

void UIStartGameControl::OpenActive() {
    UISystem::OpenForm<UIFormActive>()->Init();
}

void UIStartGameControl::OpenActiveUpdate() {
    const auto form = UISystem::OpenForm<UIFormActive>();
    form->Init();
    // Comes after Init, so that this page is the last one chosen.
    form->OnClick(UIActiveType::View);
}

void UIStartGameControl::OpenDevTeam() {
    UISystem::OpenForm<UIFormDevTeam>()->Init();
}

void UIStartGameControl::OpenHelp() {
    UISystem::OpenForm<UIFormHelp>()->Init();
}

void UIStartGameControl::OnSave() {
    // A second press while a save is under way is ignored. The flag is cleared in OnSave2, on
    // success and failure alike.
    if (isSave) return;
    // Once closed, the box returns to the pool and may be showing somebody else's message.
    uiTip = UISystem::GetTip("保存中，请稍后", {this, [this] { uiTip = nullptr; }});
    isSave = true;
    StartTask(AwaitSave(ESaveSystem::SaveForPlayer()));
}

// The notice time and the write overlap instead of adding up. A write of half a second keeps the
// wait at 2 seconds, and one of 3 seconds ends it after about 3, not 5. The write is checked once
// per frame, so the menu goes on running meanwhile.
engine::Task UIStartGameControl::AwaitSave(SaveTask write) {
    co_await engine::Seconds{SaveNoticeSeconds};
    while (!write.IsDone()) co_await engine::NextFrame{};
    OnSave2(write.IsSucceeded());
}

void UIStartGameControl::OnSave2(bool isSaved) {
    // Empty if the player has already closed the box, in which case there is nothing to close. The
    // member is cleared before OnClose, so it no longer points to the box once that returns to the
    // pool.
    if (const auto open = std::exchange(uiTip, nullptr)) open->OnClose();
    isSave = false;
    if (isSaved) {
        UISystem::GetTip("保存成功");
    } else {
        UISystem::Refuse(ESaveSystem::SaveFailed);
    }
}

void UIStartGameControl::PlayMapMusic(const std::string& mapID) {
    const engine::AudioClip* clip = engine::Resources::FindClip("Audio/Music/" + mapID);
    // A map without a clip of its own gets the menu's music.
    PlayMusic(clip ? clip : MenuMusic);
}

void UIStartGameControl::PlayMusic(const engine::AudioClip* clip) {
    // Compares with the source's current clip, because playing the same one again would restart
    // it. Going from the menu to a map without its own clip asks for MenuMusic twice, and the
    // second request does nothing.
    if (Music->GetNode().Get<engine::AudioSource>()->Clip() != clip) Music->Play(clip);
}
