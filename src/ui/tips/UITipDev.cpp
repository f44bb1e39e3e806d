/*
 * Places the notice, wires its close button and puts the localised text into an input field.
 */
#include "ui/tips/UITipDev.h"

#include "engine/widgets/InputField.h"
#include "frame/helpers/LocalString.h"

void UITipDev::Bind(engine::Binder& bind) {
    UITipClosable::Bind(bind);
    bind("TextHint", TextHint);
}

void UITipDev::Init(const std::string& str, UIFloatTFType type) {
    Init(type);
    InitButtonClose();
    TextHint->SetText(LocalString::Get(str));
}
