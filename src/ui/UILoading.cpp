/*
 * Starts as an opaque tint over the scene, then fades it out once.
 */
#include "ui/UILoading.h"

#include "data/config/GlobalSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"

namespace {
constexpr float HoldSeconds = 0.2f;
}

void UILoading::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("ImageColor", ImageColor);
}

void UILoading::OnCreated() {
    Image->SetTint(ImageColor);
}

void UILoading::Init() {
    // The delay precedes the fade: with a loading time of 0.5, taps pass after about 0.7 seconds.
    engine::tween::Tint(Image, ImageColor.WithAlpha(0), GlobalSystem::Data().UI_Loading_Time)
        .SetDelay(HoldSeconds)
        .OnComplete({this, [this] { Image->SetBlocksTaps(false); }});
}
