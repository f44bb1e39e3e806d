/*
 * Maps "Start" and "Replay" to OnStart, differing only in its flag, and reports unknown messages
 * as unhandled.
 */
#include "ui/effects/UIEffectBase.h"

bool UIEffectBase::OnMessage(std::string_view message) {
    if (message == "Start" || message == "Replay") {
        OnStart(message == "Replay");
        return true;
    }
    if (message != "End") return false;
    OnEnd();
    return true;
}
