#include "frame/components/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "frame/helpers/LC.h"

ScreenFit ScreenFit::Apply(Node& panel, const Ref<Node>& canvas, bool isPosition) {
    const Vec2 screen = engine::Screen::Size();
    const ScreenFit fit{sw / wh, screen.x / screen.y, sw / screen.x, wh / screen.y, screen.x / sw, screen.y / wh};
    const bool isWidthLimited = fit.cbA1 > fit.cbA2;
    const float scale = isWidthLimited ? fit.cbB1 : fit.cbB2;
    LC::P(
        fmt::format("{} {}={}", fit.bz1 < fit.bz2 ? "竖屏缩放" : "横屏缩放", isWidthLimited ? "cbB1" : "cbB2", scale));

    if (canvas) panel.SetLocalScale(scale / canvas->LocalScale().x);
    if (isPosition) panel.SetLocalPosition({0, 0});
    return fit;
}
