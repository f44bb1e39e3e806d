/*
 * Shows the same string in all its texts and, at the end of Init, starts its own timer to OnClose.
 */
#include "ui/tips/UITipMin.h"

#include "data/config/GlobalSystem.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"

void UITipMin::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHints", TextHints);
}

void UITipMin::Init(const std::string& str, UIFloatTFType type) {
    Init(type);
    for (const auto& text : TextHints) text->SetText(LocalString::Get(str));
    Push(GlobalSystem::Data().UI_FloatingForm_Tip_WaitTime_Min);
}

void UITipMin::Push(float Time) {
    // Delay is used instead of a TimeSystem event, as that follows the game clock.
    Delay(Time, WhileShown([this] { OnClose(); }));
}
