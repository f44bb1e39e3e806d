/*
 * Plays the button sound and hands control back to the opener.
 */
#include "ui/forms/UIFormFloatCall.h"

#include "frame/audio/AudioSystem.h"

void UIFormFloatCall::Init() {
    UIFormFloat::Init();
    ClearReCall();
}

void UIFormFloatCall::OnClose() {
    AudioSystem::Play(AudioUIType::Button);
    // The event is emptied before it runs, so a callback set meanwhile survives.
    std::exchange(Call, {}).Invoke();
}
