// Plays a sleep animation. Its clip sends the message "RunCall" at the moment when the waiting action is to run.
#pragma once

#include "ui/effects/UIEffectBase.h"

namespace engine {
class Animator;
}

class UIEffectSleep : public UIEffectBase {
public:
    void Bind(engine::Binder& bind) override;
    bool OnMessage(std::string_view message) override;
    void OnStart(bool isReplay) override;

    void AddReCall(Action call) { Call = std::move(call); }
    void RunCall() { std::exchange(Call, {})(); }

private:
    Ref<engine::Animator> Anim;
    Action Call;
};
