/*
 * Wires the optional close button and a timed close, both of which lead to OnClose and so run the
 * callback.
 */
#include "ui/tips/UITipClosable.h"

#include "engine/widgets/Button.h"
#include "frame/TimeSystem.h"
#include "frame/helpers/Mathu.h"

void UITipClosable::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind.Optional("ButtonClose", ButtonClose);
}

void UITipClosable::InitButtonClose() {
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
}

void UITipClosable::Push(float Time) {
    // The tip may be closed or reused before the time is up, so the event is tied to this showing.
    TimeSystem::AddEvent(WhileShown([this] { OnClose(); }), Time);
}
