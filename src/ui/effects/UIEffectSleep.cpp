/*
 * Handles "RunCall" itself, leaves other messages to the base class, and rewinds the animation on
 * every start.
 */
#include "ui/effects/UIEffectSleep.h"

#include "engine/render/Animator.h"

void UIEffectSleep::Bind(engine::Binder& bind) {
    bind("Anim", Anim);
}

bool UIEffectSleep::OnMessage(std::string_view message) {
    if (message != "RunCall") return UIEffectBase::OnMessage(message);
    RunCall();
    return true;
}

void UIEffectSleep::OnStart(bool /*isReplay*/) {
    Anim->Rewind();
}
