// Makes a panel spring to its full size whenever it appears.
#pragma once

#include "frame/Prelude.h"

class UIPopIn : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("From", From); }
    void OnEnabled() override;

private:
    float From = 0.9f;  // the scale at which it starts
};
