/*
 * Turns a value into a colour by way of a gradient, and into a bar length in the slider classes.
 * Each overriding Init calls its base first, so the last class gets the fill from there and
 * replaces only the colour.
 */
#include "ui/parts/UIPartGradual.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

void UIPartGradual::Bind(engine::Binder& bind) {
    bind.Optional("Image", Image);
    bind.Optional("Text", Text);
    bind("Gradients", Gradients);
}

void UIPartGradual::Init(float value) {
    Image->SetTint(Gradients.Evaluate(1 - value));
}

void UIPartGradual::InitText(float value) {
    Text->SetTint(Gradients.Evaluate(value));
}

void UIPartGradualSlider::Bind(engine::Binder& bind) {
    UIPartGradual::Bind(bind);
    bind("Slider", Slider);
}

void UIPartGradualSlider::Init(float value) {
    UIPartGradual::Init(value);
    Slider->SetValue(value);
}

void UIPartGradualSlider::InitContrast(float left, float right) {
    // The floor keeps the division below from dividing by zero when both values are 0.
    const float mean = std::max(left + right, 0.01f) / 2;
    // For 12 and 8 the mean is 10 and the gap 0.4; the left is ahead, so the gradient is read at
    // 0.3.
    const float gap = engine::Clamp01(std::abs(right - left) / mean);
    const bool isRightAhead = left <= right;
    Image->SetTint(Gradients.Evaluate(isRightAhead ? 0.5f + gap / 2 : 0.5f - gap / 2));
    Slider->SetFrom(isRightAhead ? engine::FillFrom::Right : engine::FillFrom::Left);
    Slider->SetValue(gap);
}

void UIPartGradualSliderColorArray::Bind(engine::Binder& bind) {
    UIPartGradualSlider::Bind(bind);
    bind("Colors", Colors);
}

void UIPartGradualSliderColorArray::Init(float value) {
    UIPartGradualSlider::Init(value);
    const auto count = static_cast<int>(Colors.size());
    const auto share = static_cast<int>(static_cast<float>(count) * engine::Clamp01(value));
    // With four colours, 0.6 gives index 2, while 1 gives 4 and is cut to 3.
    Image->SetTint(Colors.at(std::min(share, count - 1)));
}
