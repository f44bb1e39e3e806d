/*
 * Turns the node to an angle proportional to the value: 0.25 gives 90 degrees by default.
 */
#include "ui/parts/UISliderRotation.h"

void UISliderRotation::Bind(engine::Binder& bind) {
    bind("TF", TF);
    bind("Rotation", Rotation);
    bind("RotationAxle", RotationAxle);
}

void UISliderRotation::Init(float value) {
    TF->SetRotation(std::fmod(value, 360.0f) * Rotation * RotationAxle);
}
