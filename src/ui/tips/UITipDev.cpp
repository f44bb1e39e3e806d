#include "ui/tips/UITipDev.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"

void UITipDev::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("ButtonClose", ButtonClose);
}

void UITipDev::Init(const std::string& str, UIFloatTFType type) {
    Init(type);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
    TextHint->SetText(LocalString::Get(str));
}
