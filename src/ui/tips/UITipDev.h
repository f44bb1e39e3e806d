// A notice meant for the developer. Its text stands in a field, so that the player can copy it.
#pragma once

#include "ui/tips/UITip.h"

class UITipDev : public UITip {
public:
    using UITip::Init;
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type);
    void Push(float Time) override { CloseAfterGameSeconds(Time); }

private:
    Ref<engine::InputField> TextHint;
    Ref<engine::Button> ButtonClose;
};
