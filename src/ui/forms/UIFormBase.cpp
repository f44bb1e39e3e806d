/*
 * Connects a form's buttons to its showing, hiding and closing; showing and hiding switch the node
 * and play the button sound.
 */
#include "ui/forms/UIFormBase.h"

#include "engine/widgets/Button.h"
#include "frame/audio/AudioSystem.h"

void UIFormBase::Bind(engine::Binder& bind) {
    bind.Optional("ButtonShow", ButtonShow);
    bind.Optional("ButtonHide", ButtonHide);
    bind.Optional("ButtonClose", ButtonClose);
}

void UIFormBase::OnCreated() {
    SubscribeInit();
    // The bindings are optional, so a template may leave out any of these buttons.
    if (ButtonShow) ButtonShow->OnClick.Add({this, &UIFormBase::OnShow});
    if (ButtonHide) ButtonHide->OnClick.Add({this, &UIFormBase::OnHide});
    if (ButtonClose) ButtonClose->OnClick.Add({this, &UIFormBase::OnClose});
}

void UIFormBase::OnShow() {
    GetNode().SetActive(true);
    AudioSystem::Play(AudioUIType::Button);
}

void UIFormBase::OnHide() {
    GetNode().SetActive(false);
    AudioSystem::Play(AudioUIType::Button);
}
