// A bar with a label; either may be missing. With IsAnim the bar glides to each new value.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartSlider : public UIPart {
public:
    void Bind(engine::Binder& bind) override;

    void Init(float value);
    void Init(const std::string& info, float value);
    void Init(float info, float value, Color color);
    void SetText(const std::string& info);
    // Without gliding.
    void SetInit(float value);

    Ref<engine::Text> Text;
    Ref<engine::Slider> Slider;
    bool IsAnim = false;
    float AnimTime = 0.3f;
};

// Also takes the colour, and the picture, of the last threshold that the value has reached.
class UIPartSliderGradualArray : public UIPartSlider {
public:
    using UIPartSlider::Init;

    void Bind(engine::Binder& bind) override;
    void Init(float value, bool isColor);

private:
    Ref<engine::Image> Image;
    Ref<UIPartImage> Image2;
    std::vector<float> ColorFloats;  // ascending
    std::vector<Color> Colors;
};
