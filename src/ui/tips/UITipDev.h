// A notice meant for the developer. Its text stands in a field, so that the player can copy it.
#pragma once

#include "ui/tips/UITipClosable.h"

class UITipDev : public UITipClosable {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type);

private:
    Ref<engine::InputField> TextHint;
};
