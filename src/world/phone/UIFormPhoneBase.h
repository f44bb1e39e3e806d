// The base of the phone's apps, each of which fills one page.
#pragma once

#include "data/Enums.h"
#include "frame/Prelude.h"

class UIFormPhone;

class UIFormPhoneBase : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("Type", Type); }
    virtual void Init(Ref<UIFormPhone> control) { Control = control; }
    virtual void Refresh() {}
    virtual void Recycle() {}

    UIPhoneType Type = UIPhoneType::Desktop;

protected:
    Ref<UIFormPhone> Control;
};
