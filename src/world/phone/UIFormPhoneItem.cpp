/*
 * Passes a tap on to the phone's OpenApp with the bound Type, leaving the subscription check to
 * the phone.
 */
#include "world/phone/UIFormPhoneItem.h"

#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "world/phone/UIFormPhone.h"

void UIFormPhoneItem::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("Type", Type);
}

void UIFormPhoneItem::Init(Ref<UIFormPhone> phone) {
    form = phone;
    Mathu::AddButton(Button, {this, [this] { form->OpenApp(Type); }});
}
