/*
 * Places the box, wires its close button and shows the localised text.
 */
#include "ui/tips/UITipHint.h"

#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"

void UITipHint::Bind(engine::Binder& bind) {
    UITipClosable::Bind(bind);
    bind("TextHint", TextHint);
}

void UITipHint::Init(const std::string& str, UIFloatTFType type) {
    Init(type);
    InitButtonClose();
    TextHint->SetText(LocalString::Get(str));
}
