// A switch that a tap turns over. Its part "Check" is shown while it is on, and its part "Unchecked" while it is off.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Toggle : public Control {
public:
    Event<bool> OnValueChanged;

    void Bind(Binder& bind) override;
    void OnCreated() override { SetOnSilently(isOn); }

    bool IsOn() const { return isOn; }
    // Notifies if that is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnTap(Vec2) override { SetOn(!isOn); }

private:
    bool isOn = false;
    Ref<Node> check, unchecked;
};

}  // namespace engine
