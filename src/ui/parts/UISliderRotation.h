// Turns a node by a value: with the defaults, a value of 1 is one whole turn.
#pragma once

#include "ui/parts/UIPart.h"

class UISliderRotation : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    void Init(float value);
    // For a slider's change event.
    void OnInit(float value) { Init(value); }

private:
    Ref<Node> TF;
    float Rotation = 360;
    float RotationAxle = 1;  // -1 turns clockwise
};
