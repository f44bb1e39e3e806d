/*
 * Sets the colour directly or through a tween, and a random pick takes the same way.
 */
#include "ui/parts/UIPartImageColor.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "frame/helpers/Mathc.h"

void UIPartImageColor::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("Colors", Colors);
}

void UIPartImageColor::Init(int index, float isAnim) {
    const Color color = Colors.at(index);
    // A fade still running would overwrite the new colour, so it is ended first.
    engine::Tween::KillAll(Image);
    if (isAnim <= 0) return Image->SetTint(color);
    engine::tween::Tint(Image, color, isAnim);
}

void UIPartImageColor::InitRandom() {
    Init(Mathc::Random(0, static_cast<int>(Colors.size())));
}
