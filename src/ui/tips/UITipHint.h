// The standard message box: a text and a button that closes it. UITipInfo is its twin for long texts.
#pragma once

#include "ui/tips/UITip.h"

class UITipHint : public UITip {
public:
    using UITip::Init;
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type);
    void Push(float Time) override { CloseAfterGameSeconds(Time); }

private:
    Ref<engine::Text> TextHint;
    Ref<engine::Button> ButtonClose;
};

class UITipInfo : public UITipHint {};
