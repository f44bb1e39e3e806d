/*
 * Measures the screen against the reference and scales a panel by the smaller of the two screen
 * ratios, so that the whole reference stays visible.
 */
#include "frame/components/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "frame/helpers/LC.h"

ScreenFit ScreenFit::Measure() {
    const Vec2 screen = engine::Screen::Size();
    return {sw / wh, screen.x / screen.y, sw / screen.x, wh / screen.y, screen.x / sw, screen.y / wh};
}

ScreenFit ScreenFit::Apply(Node& panel, const Ref<Node>& canvas, bool isPosition) {
    const ScreenFit fit = Measure();
    fit.Scale(panel, canvas, fit.IsWiderThanReference() ? "竖屏缩放" : "横屏缩放");
    if (isPosition) panel.SetLocalPosition({0, 0});
    return fit;
}

void ScreenFit::Scale(Node& panel, const Ref<Node>& canvas, std::string_view heading) const {
    // A 1600 by 1200 screen gives 1.2 and 0.9, so width decides and the scale is about 0.83.
    const bool isWidthLimited = cbA1 > cbA2;
    const float scale = isWidthLimited ? cbB1 : cbB2;
    LC::P(fmt::format("{} {}={}", heading, isWidthLimited ? "cbB1" : "cbB2", scale));
    if (canvas) panel.SetLocalScale(scale / canvas->LocalScale().x);
}
