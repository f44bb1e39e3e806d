// A speech box with the speaker's name and portrait.
#pragma once

#include "ui/tips/UITip.h"

class UITipDialogue : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    virtual void Init(const std::string& str, const Sprite* Icon, const std::string& head);

private:
    Ref<engine::Text> TextHint, TextHead;
    Ref<engine::Image> ImageIcon;
    Ref<Node> Portrait;  // the frame around ImageIcon
    Ref<engine::Button> ButtonClose;
};
