// A whole number within a range, typed into a field or stepped with two buttons. Holding shift steps by 5, and
// holding control by 10.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartNumber : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;

    void InitCall(Action action) { call.Set(std::move(action)); }
    void OnChangeValue(int val, bool isCall);
    void OnSetValue(int val, bool isCall);

    int Min = 0, Max = 0, Value = 0;

private:
    Ref<engine::InputField> Input;
    std::vector<Ref<engine::Button>> Buttons;  // minus, plus
    engine::Event<> call;
};
