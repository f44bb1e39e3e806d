// The base of every popup: a pooled panel with a callback that runs once when it closes. A tip keeps its state in
// the pool, so each kind's Init resets all that it shows.
#pragma once

#include "ui/floating/UIFloatingBase.h"

class UITip : public UIFloatingBase {
public:
    void Bind(engine::Binder& bind) override;
    // Whatever scrolls in the tip starts at its top again.
    void OnEnabled() override;
    void InitMainTFScale(bool isPosition);

    virtual void InitCall(Action call) { Call = std::move(call); }
    virtual void RunCall();
    // Runs the callback, then returns the tip to the pool of its class.
    virtual void OnClose();
    // Returns it to that pool and drops the callback.
    void Push() override;
    // Closes after a while, in the kinds that can.
    virtual void Push(float /*Time*/) {}

protected:
    Ref<Node> MainTF;

private:
    Action Call;
};
