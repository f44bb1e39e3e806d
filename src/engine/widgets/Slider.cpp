/*
 * Keeps a number within its range and shows it as a fill amount and a handle position. Taps and
 * drags turn a point into a value in MoveTo, which goes through SetValue to clamp, store and
 * notify. The fill follows at once, while the handle moves when OnArranged runs.
 */
#include "engine/widgets/Slider.h"

namespace engine {

void Slider::Bind(Binder& bind) {
    Control::Bind(bind);
    bind("value", value);
    bind("min", min);
    bind("max", max);
    bind("wholeNumbers", wholeNumbers);
    bind("from", from);
    BindPart(bind, GetNode(), "Fill", fill);
    BindPart(bind, GetNode(), "Handle", handle);
    if (from == FillFrom::Radial && handle) bind.Fail("from", "a radial slider has no handle");
    if (!handle) greysWhenDisabled = false;
    // Rounds and clamps the bound value once the range and the fill are known.
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueSilently(newValue);
    if (value != old) OnValueChanged.Invoke(value);
}

void Slider::SetValueSilently(float newValue) {
    if (wholeNumbers) newValue = std::nearbyint(newValue);
    // A NaN fails the comparison and becomes min.
    value = newValue > min ? std::min(newValue, max) : min;
    if (!fill) return;
    fill->SetFillFrom(from);
    fill->SetFillAmount(Fraction());
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

std::pair<float, float> Slider::Travel() const {
    const Rect track = handle->Parent()->LocalRect();
    const float reach = handle->Size()[Axis()] / 2;
    const float low = track.Min()[Axis()] + reach, high = track.Max()[Axis()] - reach;
    // From the right or the top the ends swap, so least is the larger coordinate.
    return from == FillFrom::Left || from == FillFrom::Bottom ? std::pair(low, high) : std::pair(high, low);
}

void Slider::OnArranged(int axis) {
    if (!handle || axis != Axis()) return;
    const auto [least, greatest] = Travel();
    Vec2 position = handle->LocalPosition();
    position[axis] = Lerp(least, greatest, Fraction()) - handle->LocalRect().Center()[axis];
    handle->SetLocalPosition(position);
}

void Slider::OnTap(Vec2 point) {
    if (wholeNumbers && max - min == 1) return SetValue(value == min ? max : min);
    MoveTo(point);
}

bool Slider::TakesDrag(Vec2 direction) const {
    // Leans towards the slider's own axis: a horizontal one takes (1, 2) but not (1, 3).
    return std::abs(direction[Axis()]) * 2 >= std::abs(direction[1 - Axis()]);
}

void Slider::MoveTo(Vec2 point) {
    const auto [least, greatest] = Travel();
    const float along = handle->Parent()->WorldTransform().Inverse().Point(point)[Axis()];
    // With swapped ends both differences are negative: least 90, greatest 10 and along 30 give -60
    // / -80, a share of 0.75.
    SetValue(Lerp(min, max, Clamp01((along - least) / (greatest - least))));
}

}  // namespace engine
