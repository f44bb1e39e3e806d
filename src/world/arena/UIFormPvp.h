// Sets up an arena battle between two teams that travel as codes, copied out of one game and pasted into another.
// Both teams are decoded copies, so the battle cannot touch the party.
#pragma once

#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloatCall.h"

class FormMusic;

class UIFormPvp : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    // Writes the party's code into the field.
    void OnCreate();
    // Both read a team from the field.
    void OnSetA();
    void OnSetB();
    void OnCombat();
    void OnAuto(float val);
    void OnItem(float val);
    void OnSelectLevel(float val);

    // Shows a team as side 0 or 1.
    void OrderPrew(const SaveEntityList& entitys, int index);
    // Applies the level rule and heals.
    static void IniTeamState(const SaveEntityList& list);

private:
    Ref<engine::Slider> SliderAuto, SliderItem;
    Ref<UIPartSlider> PartSlider;
    Ref<engine::InputField> InputCode;
    Ref<engine::Button> ButtonCreate;
    std::vector<Ref<engine::Button>> Buttons;     // set team A, set team B, fight
    std::vector<Ref<UIPartEntityItem>> PrefObjs;  // by side
    std::vector<Ref<Node>> TFEmpty;               // by side, shown while it has no team
    Ref<FormMusic> Music;
    std::array<EntityPoolControl, 2> EPCs;
    int Level = 0;  // the level rule
};
