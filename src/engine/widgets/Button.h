// A rectangle that can be tapped. What it looks like is up to the images and texts on and below its node.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Button : public Control {
public:
    Event<> OnClick;

    void Bind(Binder& bind) override {
        Control::Bind(bind);
        bind("OnClick", OnClick);
    }
    void OnTap(Vec2) override { OnClick.Invoke(); }
};

}  // namespace engine
