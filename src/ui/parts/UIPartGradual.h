// Widgets that colour an image or a text by a value from 0 to 1, and bars coloured that way.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartGradual : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    // The image reads the gradient backwards, the text forwards.
    virtual void Init(float value);
    void InitText(float value);

protected:
    Ref<engine::Image> Image;
    Ref<engine::Text> Text;
    engine::Gradient Gradients;
};

class UIPartGradualSlider : public UIPartGradual {
public:
    void Bind(engine::Binder& bind) override;
    void Init(float value) override;
    // Shows how far two values lie apart, growing from the side of the greater.
    void InitContrast(float left, float right);

private:
    Ref<engine::Slider> Slider;
};

// Takes one of several colours, each for an equal share of the range, in place of the gradient's.
class UIPartGradualSliderColorArray : public UIPartGradualSlider {
public:
    void Bind(engine::Binder& bind) override;
    void Init(float value) override;

private:
    std::vector<Color> Colors;
};
