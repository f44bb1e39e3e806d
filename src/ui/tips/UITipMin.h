// A small notice that takes no taps and closes by itself, also while the game clock is stopped.
#pragma once

#include "ui/tips/UITip.h"

class UITipMin : public UITip {
public:
    using UITip::Init;
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type);
    void Push(float Time) override;

private:
    std::vector<Ref<engine::Text>> TextHints;
};
