// Widgets that size their own node once, when they start.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartAutoSize : public UIPart {
public:
    void OnStarted() override { AutoSize(); }
    virtual void AutoSize() {}
};

// Takes the size of its label.
class UIPartAutoSizeButton : public UIPartAutoSize {
public:
    void Bind(engine::Binder& bind) override;
    void AutoSize() override;

private:
    Ref<engine::Text> buttonText;
    Vec2 padding{12, 0};
};
