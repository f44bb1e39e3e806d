// An icon on the phone's desktop, which opens its app.
#pragma once

#include "data/Enums.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPhone;

class UIFormPhoneItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormPhone> phone);

private:
    Ref<engine::Button> Button;
    UIPhoneType Type = UIPhoneType::Desktop;
    Ref<UIFormPhone> form;
};
