#include "ui/tips/UITipHint.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"

void UITipHint::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("ButtonClose", ButtonClose);
}

void UITipHint::Init(const std::string& str, UIFloatTFType type) {
    Init(type);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
    TextHint->SetText(LocalString::Get(str));
}
