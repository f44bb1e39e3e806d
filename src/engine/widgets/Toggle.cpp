/*
 * Keeps a switch's state and shows whichever part matches it.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

void Toggle::Bind(Binder& bind) {
    Control::Bind(bind);
    bind("on", isOn);
    BindPart(bind, GetNode(), "Check", check);
    BindPart(bind, GetNode(), "Unchecked", unchecked);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    // State and parts are set before the event, so listeners find them already changed.
    SetOnSilently(value);
    OnValueChanged.Invoke(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (check) check->SetActive(isOn);
    if (unchecked) unchecked->SetActive(!isOn);
}

}  // namespace engine
