// A tip that only shows something. The player closes it with its button, if it has one, and its opener may also have
// it close after a while of game time.
#pragma once

#include "ui/tips/UITip.h"

class UITipClosable : public UITip {
public:
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    void Push(float Time) override;

protected:
    void InitButtonClose();

private:
    Ref<engine::Button> ButtonClose;
};
