// A dialogue with up to two buttons, which the enter and exit keys also press. Each button runs its action and then
// closes the dialogue.
#pragma once

#include "ui/tips/UITip.h"

class UITipForm : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void OnFrame() override;

    void Init(const std::string& text, const std::string& head, const std::string& button1, const std::string& button2);
    // A button appears once it has been given its action.
    void OnClick1(Action act1) { AddButton(Button1, std::move(act1)); }
    void OnClick2(Action act2) { AddButton(Button2, std::move(act2)); }
    void AddButton(Ref<engine::Button> button, Action act);
    void AddTip(const std::string& info);
    void Clear();

private:
    Ref<engine::Text> TextHint, TextInfo, Text1, Text2;
    Ref<engine::Button> Button1, Button2;
};
