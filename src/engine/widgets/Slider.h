// A number within a range, shown by how far its image "Fill" is filled and by where its node "Handle" stands.
// Without a handle it is a plain bar that takes no taps. With only two values, a tap turns it over like a switch.
#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"

namespace engine {

class Slider : public Control {
public:
    Event<float> OnValueChanged;

    Slider() : Control(PressLook::None) {}
    void Bind(Binder& bind) override;

    float Value() const { return value; }
    // Clamps, and notifies if that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    // The value as a share of the range.
    float Fraction() const { return Clamp01((value - min) / (max - min)); }
    FillFrom From() const { return from; }
    void SetFrom(FillFrom side) {
        from = side;
        SetValueSilently(value);
    }
    Ref<Image> FillImage() const { return fill; }

    bool CatchesTaps() const override { return static_cast<bool>(handle); }
    void OnTap(Vec2 point) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }
    void OnArranged(int axis) override;

private:
    int Axis() const { return from == FillFrom::Bottom || from == FillFrom::Top ? 1 : 0; }
    // Where the handle's centre stands in its parent at the least and at the greatest value.
    std::pair<float, float> Travel() const;
    void MoveTo(Vec2 point);

    float value = 0, min = 0, max = 1;
    bool wholeNumbers = false;
    FillFrom from = FillFrom::Left;
    Ref<Image> fill;
    Ref<Node> handle;
};

}  // namespace engine
