// The standard message box: a text and a button that closes it. UITipInfo is its twin for long texts.
#pragma once

#include "ui/tips/UITipClosable.h"

class UITipHint : public UITipClosable {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type);

private:
    Ref<engine::Text> TextHint;
};

class UITipInfo : public UITipHint {};
