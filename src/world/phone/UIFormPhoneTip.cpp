/*
 * Shows a text and holds one action until the close button is pressed.
 */
#include "world/phone/UIFormPhoneTip.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"

void UIFormPhoneTip::Bind(engine::Binder& bind) {
    bind("ButtonClose", ButtonClose);
    bind("TextInfo", TextInfo);
}

void UIFormPhoneTip::Init() {
    Mathu::AddButton(ButtonClose, {this, &UIFormPhoneTip::Close});
    call = {};
    GetNode().SetActive(false);
}

void UIFormPhoneTip::Open(const std::string& info, Action onClosed) {
    TextInfo->SetText(info);
    call = std::move(onClosed);
    GetNode().SetActive(true);
}

void UIFormPhoneTip::Close() {
    GetNode().SetActive(false);
    // The action is taken out before it runs, so one that opens the box again does not have its
    // new action wiped.
    std::exchange(call, {})();
}
