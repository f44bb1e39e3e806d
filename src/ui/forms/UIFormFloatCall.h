// A form that tells its opener when it closes. Init forgets the callback, so the opener sets it afterwards.
#pragma once

#include "ui/forms/UIFormFloat.h"

class UIFormFloatCall : public UIFormFloat {
public:
    void Init() override;
    // Runs the callback once. An override calls this and then removes the form with UISystem::PushUIForm(this).
    void OnClose() override;

    void InitReCall(Action call) { Call.Set(std::move(call)); }
    void AddReCall(Action call) { Call.Add(std::move(call)); }
    void ClearReCall() { Call.Clear(); }
    // Leaves the form open and the callback in place.
    void RunCall() { Call.Invoke(); }

protected:
    engine::Event<> Call;
};
