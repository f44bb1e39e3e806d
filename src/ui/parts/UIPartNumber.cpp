/*
 * Buttons and field both end in OnSetValue, which clamps the number, writes it back to the field
 * and, if isCall is set, runs the callback.
 */
#include "ui/parts/UIPartNumber.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"
#include "frame/input/InputSystem.h"

namespace {

int StepFactor() {
    // Control is tested first, so it wins when both keys are held.
    if (engine::Input::IsHeld(InputSystem::Data.Ctrl)) return 10;
    return engine::Input::IsHeld(InputSystem::Data.Shift) ? 5 : 1;
}

}  // namespace

void UIPartNumber::Bind(engine::Binder& bind) {
    bind("Input", Input);
    bind("Buttons", Buttons);
    bind("Min", Min);
    bind("Max", Max);
    bind("Value", Value);
}

void UIPartNumber::OnCreated() {
    Mathu::AddButton(Buttons.at(0), {this, [this] { OnChangeValue(-1, true); }});
    Mathu::AddButton(Buttons.at(1), {this, [this] { OnChangeValue(1, true); }});
    const auto typed = [this](const std::string& text) {
        if (const auto number = engine::ParseInt(text)) OnSetValue(*number, true);
    };
    Input->OnValueChanged.Set({this, typed});
    // Shows the bound value without running the callback.
    OnSetValue(Value, false);
}

void UIPartNumber::OnChangeValue(int val, bool isCall) {
    // From 3 with Min at 0, minus with shift gives 3 - 5 = -2, which OnSetValue raises to 0.
    OnSetValue(Value + val * StepFactor(), isCall);
}

void UIPartNumber::OnSetValue(int val, bool isCall) {
    Value = Mathc::Limit(val, Min, Max);
    // Silent, because OnValueChanged leads back into this method.
    Input->SetTextSilently(std::to_string(Value));
    if (isCall) call.Invoke();
}
