// The base of the decorative effects that are started and ended on demand. Templates start them with the messages
// "Start", "Replay" and "End".
#pragma once

#include "frame/Prelude.h"

class UIEffectBase : public engine::Component {
public:
    bool OnMessage(std::string_view message) override;

    virtual void OnStart(bool /*isReplay*/) { IsEnable = true; }
    virtual void OnEnd() { IsEnable = false; }

    bool IsEnable = false;  // the effect is running
};
