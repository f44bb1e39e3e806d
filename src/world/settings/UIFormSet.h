// The player's settings, which take effect at once and are saved when the form closes. It also redeems codes, takes
// the player home, deletes the save and quits.
#pragma once

#include "ui/forms/UIFormFloat.h"
#include "world/settings/CDKData.h"

class UIFormSet : public UIFormFloat {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void OnClose() override;

    // Shows the saved settings and applies them.
    void InitSet();
    void InitInfo();
    void OrderFPS();
    void OnSpeed(float value);
    void OnFPS(float value);
    void OnAudio(float value);
    void OnAudio2(float value);

    // Redeems the code in its field.
    void OnKey();
    // Runs the line in the console field, or the given one.
    void OnCode();
    static void OnCode(const std::string& code);
    static void OpenKey();

private:
    static void OnHome();
    void OnDelete();
    void Switch(bool& setting, float value);

    Ref<UIPartSlider> SliderSpeed, SliderFPS;
    Ref<engine::Slider> SliderAudio, SliderAudio2;
    Ref<engine::Button> ButtonOp2, ButtonDelete, ButtonKeyUse, ButtonCode, ButtonExitGame;
    Ref<engine::InputField> InputKey, InputCode;
    std::vector<CDKData> Data = CDKData::ReadTable();
};
