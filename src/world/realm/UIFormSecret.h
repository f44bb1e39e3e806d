// A run through a secret realm, floor by floor, up to its payout. The run itself is GlobalCache::DataSceret: a battle
// destroys this form with its scene, and a new one carries on from the outcome. Closing the form ends the run.
#pragma once

#include "data/Enums.h"
#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloatCall.h"

class FormMusic;
class GlobalCacheSceretData;
class UIFormLevelEntityItem;
class UIFormSecretItem;

class UIFormSecret : public UIFormFloatCall {
public:
    // Whether the floor offers anything. If not, the player is told.
    static bool RequireChoices(const GlobalCacheSceretData& run);

    void Bind(engine::Binder& bind) override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    // Before Init.
    void NewGame(const std::string& id, int type);
    // After Init, when a battle of the run has just ended.
    void InitContinue();

    void OnSelect(int index);
    void OnShowAward();
    void OnStartGame();
    // Asks whether to give up.
    void OnOverGame();
    void OnStore();

private:
    void RefreshState();
    void RefreshDiary();
    void RefreshParty();
    void RefreshChoices();
    void SetStarting(bool value);
    void AddRecord();
    void CompleteFloor();
    // `isState` is false after a defeat.
    void End(bool isState, GameStateType outcome);
    void PayOut(bool isState, GameStateType outcome);

    Ref<engine::Text> TextTitle, TextProg, TextDiary;
    Ref<engine::ScrollView> ScrollDiary;
    Ref<engine::Button> ButtonAward, ButtonStart, ButtonOver, ButtonStore;
    Ref<Node> TFAward, TFDiary;
    Ref<UIFormSecretItem> PrefItem;
    Ref<UIFormLevelEntityItem> PrefEntity, PrefEntity2;  // even and odd party positions
    Ref<UITipAward> Award;
    Ref<UIPartSlider> PartSlider;
    Ref<FormMusic> Music;

    EntityPoolControl EPC_Item, EPC_Entity, EPC_Entity2;
    std::vector<Ref<UIFormLevelEntityItem>> ListEntity;
    bool isStarting = false;
};
