// The phone's own message box, which runs one pending action when it closes.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPhoneTip : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    // `onClosed` runs once.
    void Open(const std::string& info, Action onClosed);
    void Close();

private:
    Ref<engine::Button> ButtonClose;
    Ref<engine::Text> TextInfo;
    Action call;
};
