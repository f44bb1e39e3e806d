/*
 * Sets a bar's value, either at once or as a tween from where the bar stands, and its label
 * through LocalString. The Init overloads lead to Init(float), which falls back on SetInit when
 * there is nothing to animate. The subclass adds a colour chosen by thresholds.
 */
#include "ui/parts/UIPartSlider.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "ui/parts/UIPartImage.h"

void UIPartSlider::Bind(engine::Binder& bind) {
    bind.Optional("Text", Text);
    bind.Optional("Slider", Slider);
    bind("IsAnim", IsAnim);
    bind("AnimTime", AnimTime);
}

void UIPartSlider::Init(float value) {
    if (!Slider || !IsAnim) return SetInit(value);
    // An older glide would go on writing its own values to the same bar.
    engine::Tween::KillAll(Slider);
    engine::tween::Value(Slider, Slider->Value(), value, AnimTime, [bar = Slider](float now) { bar->SetValue(now); });
}

void UIPartSlider::Init(const std::string& info, float value) {
    SetText(info);
    Init(value);
}

void UIPartSlider::Init(float info, float value, Color color) {
    Init(fmt::to_string(info), value);
    if (Text) Text->SetTint(color);
}

void UIPartSlider::SetText(const std::string& info) {
    if (Text) Text->SetText(LocalString::Get(info));
}

void UIPartSlider::SetInit(float value) {
    if (!Slider) return;
    // A glide still running would overwrite the value set below.
    if (IsAnim) engine::Tween::KillAll(Slider);
    Slider->SetValue(value);
}

void UIPartSliderGradualArray::Bind(engine::Binder& bind) {
    UIPartSlider::Bind(bind);
    bind("Image", Image);
    bind.Optional("Image2", Image2);
    bind("ColorFloats", ColorFloats);
    bind("Colors", Colors);
}

void UIPartSliderGradualArray::Init(float value, bool isColor) {
    Init(value);
    if (!isColor) return;
    for (int i = 0; i < std::ssize(ColorFloats); ++i) {
        // A later match overwrites an earlier one: with thresholds 0, 0.3 and 0.6, a value of 0.5
        // applies entry 0, then 1. Below the first threshold the old colour stays.
        if (value < ColorFloats[i]) continue;
        Image->SetTint(Colors.at(i));
        if (Image2) Image2->Init(i);
    }
}
