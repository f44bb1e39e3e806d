// A label that names a key and says what it does.
#pragma once

#include "engine/input/Input.h"
#include "ui/tips/UITip.h"

class UITipButtonOperation : public UITip {
public:
    using UITip::Init;
    using UITip::Refresh;

    void Bind(engine::Binder& bind) override;
    void Init(engine::Key key, const std::string& keyInfo, const std::string& info);
    void Refresh(const std::string& keyInfo, const std::string& info);

    engine::Key Key = engine::Key::None;

private:
    Ref<engine::Text> TextName, TextInfo;
};
