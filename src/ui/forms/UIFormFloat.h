// A form that is opened over the scene. Its root covers the screen, and its panel MainTF is fitted and centred.
#pragma once

#include "ui/forms/UIFormBase.h"

class UIFormFloat : public UIFormBase {
public:
    void Bind(engine::Binder& bind) override {
        UIFormBase::Bind(bind);
        bind("MainTF", MainTF);
    }

    Ref<Node> MainTF;
};
