// The speech before a wild battle. Closing it runs the callback that starts the fight; a player who owns an escape
// item may spend one instead.
#pragma once

#include "ui/tips/UITipDialogue.h"

class UITipDialogueCombat : public UITipDialogue {
public:
    using UITipDialogue::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, const Sprite* Icon, const std::string& head) override;
    // Runs after an escape, in place of the close callback.
    void InitExitCall(Action call) { exitCall = std::move(call); }
    void OnExit();

private:
    Ref<engine::Text> TextNumber;
    Ref<engine::Button> ButtonExit;
    Action exitCall;
};
