/*
 * Recolours a tab at once and eases its size.
 */
#include "world/TabButton.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"

namespace {
constexpr float ResizeSeconds = 0.3f;
}

void TabButton::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("ImageBack", ImageBack);
    bind("ButtonClick", ButtonClick);
    bind("Rect", Rect);
    bind("Colors", Colors);
    bind("Sizes", Sizes);
}

void TabButton::OnTap(Action call) {
    Mathu::AddButton(ButtonClick, std::move(call));
}

void TabButton::SetSelected(bool isSelected) {
    // The two indices are always opposite: a normal tab takes colour 1 for its text and 0 for its
    // ground.
    TextName->SetTint(Colors.at(!isSelected));
    ImageBack->SetTint(Colors.at(isSelected));
    // Stops a resize still under way, which would pull towards the other size.
    engine::Tween::KillAll(Rect);
    engine::tween::SizeDelta(Rect, Sizes.at(isSelected), ResizeSeconds);
}
