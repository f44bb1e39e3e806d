// A few wrapped lines of explanation, usually beside the pointer.
#pragma once

#include "ui/floating/UIFloatingBase.h"

class UIFloatingHint : public UIFloatingBase {
public:
    using UIFloatingBase::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& str, UIFloatTFType type, int length);

private:
    Ref<engine::Text> TextHint;
};
