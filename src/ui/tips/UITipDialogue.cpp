/*
 * Fills a pooled speech box and wires its button to OnClose, so closing it runs the opener's
 * callback.
 */
#include "ui/tips/UITipDialogue.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"

void UITipDialogue::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextHead", TextHead);
    bind("ImageIcon", ImageIcon);
    bind("Portrait", Portrait);
    bind("ButtonClose", ButtonClose);
}

void UITipDialogue::Init(const std::string& str, const Sprite* Icon, const std::string& head) {
    Init(UIFloatTFType::Center);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
    TextHint->SetText(LocalString::Get(str));
    TextHead->SetText(LocalString::Get(head));
    ImageIcon->SetSprite(Icon);
    // Set both ways, as the box may come from the pool with the frame hidden by a speech without
    // an icon.
    Portrait->SetActive(Icon != nullptr);
}
