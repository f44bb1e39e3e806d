/*
 * Init hides and empties both buttons, and OnClick1 or OnClick2 then shows one and gives it its
 * action, so they have to follow Init. OnFrame turns the keys into clicks on the same handlers.
 */
#include "ui/tips/UITipForm.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Maths.h"
#include "frame/helpers/Mathu.h"
#include "frame/input/InputSystem.h"

namespace {
constexpr int LineLength = 20;
}

void UITipForm::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextInfo", TextInfo);
    bind("Text1", Text1);
    bind("Text2", Text2);
    bind("Button1", Button1);
    bind("Button2", Button2);
}

void UITipForm::OnFrame() {
    // With both keys pressed in one frame, just the first button fires.
    if (engine::Input::WasPressed(InputSystem::Data.InUIEnter)) {
        Button1->OnClick.Invoke();
    } else if (engine::Input::WasPressed(InputSystem::Data.InUIExit)) {
        Button2->OnClick.Invoke();
    }
}

void UITipForm::Init(const std::string& text, const std::string& head, const std::string& button1,
                     const std::string& button2) {
    Clear();
    Init(UIFloatTFType::Center);
    TextHint->SetText(LocalString::Get(head));
    // Broken into lines after translation, since the length has to fit the text that is shown.
    TextInfo->SetText(Maths::GetStringOfAutoLine(LocalString::Get(text), LineLength));
    Text1->SetText(LocalString::Get(button1));
    Text2->SetText(LocalString::Get(button2));
}

void UITipForm::AddButton(Ref<engine::Button> button, Action act) {
    Mathu::SetActive(button, true);
    Mathu::AddButton(button, std::move(act));
    // Added after the action, to run after it. Push drops a callback set with InitCall without
    // running it.
    button->OnClick.Add({this, [this] { Push(); }});
}

void UITipForm::AddTip(const std::string& info) {
    // Appended as it is, without translation or line breaking.
    TextInfo->SetText(TextInfo->GetText() + info);
}

// The keys reach hidden buttons too, so those must not keep an earlier dialogue's actions.
void UITipForm::Clear() {
    const std::vector buttons{Button1, Button2};
    Mathu::SetActive(buttons, false);
    Mathu::RemoveButtons(buttons);
}
