/*
 * Sets the wrapped text before the base Init, which rebuilds the layout and then places the panel
 * by its size.
 */
#include "ui/floating/UIFloatingHint.h"

#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Maths.h"

void UIFloatingHint::Bind(engine::Binder& bind) {
    UIFloatingBase::Bind(bind);
    bind("TextHint", TextHint);
}

void UIFloatingHint::Init(const std::string& str, UIFloatTFType type, int length) {
    TextHint->SetText(Maths::GetStringOfAutoLine(LocalString::Get(str), length));
    Init(type);
}
