// Makes the button on or below its node open a web address in the device's browser.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class ShortcutWebButton : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("URL", URL); }
    void OnStarted() override;
    void OnClick();

private:
    std::string URL;
    Ref<engine::Button> button;
};
