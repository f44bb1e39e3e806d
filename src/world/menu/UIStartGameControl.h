// The main menu, from which the node screen and the other forms are opened. It also owns the scene's music, and
// takes the player straight back to the node screen after a battle.
#pragma once

#include "battle/scene/SceneMenu.h"
#include "data/save/SaveTask.h"

namespace engine {
class Button;
}
class AudioControl;
class UITipHint;

class UIStartGameControl : public SceneMenu {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override;

    // Refreshes the scene's menu, if it has one.
    static void RefreshInScene();
    // Enables the entries that need a started game.
    void Refresh();
    void LoadSave() override;

    // `isClick` also rolls what happens on the player's node.
    void OpenLevel(bool isClick);
    void OpenPCBox();
    void OpenBook();
    void OpenBag();
    void OpenEntity();
    void OpenSet();
    void OpenDevTeam();
    void OpenActive();
    void OpenHelp();
    void OpenActiveUpdate();
    void OnSave();

    // A piece that is already playing goes on undisturbed.
    void PlayMapMusic(const std::string& mapID);
    void PlayMenuMusic() { PlayMusic(MenuMusic); }

private:
    engine::Task AwaitSave(SaveTask write);
    void OnSave2(bool isSaved);
    void PlayMusic(const engine::AudioClip* clip);

    Ref<engine::Button> Button;
    Ref<engine::Button> ButtonPCBox, ButtonBook, ButtonBag, ButtonEntity, ButtonSet, ButtonDevTeam, ButtonActive;
    Ref<engine::Button> ButtonHelp, ButtonUpdate, ButtonSave;
    Ref<Node> TFMain;
    Ref<AudioControl> Music;
    const engine::AudioClip* MenuMusic = nullptr;
    std::shared_ptr<void> formsReadAhead;
    bool isSave = false;
    Ref<UITipHint> uiTip;  // the "saving" box while it is open
};
