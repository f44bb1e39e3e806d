/*
 * Shows one tier's texts, marks it when it is the house's current tier, and sends a press of its
 * button to the panel. The card keeps only panel and tier, so its texts and button state are as
 * old as its last Init; the panel's Refresh runs that again.
 */
#include "monsters/eggs/UIFormEntityEggUpItem.h"

#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/UIFormEntityEggUp.h"
#include "ui/parts/Slots.h"

void UIFormEntityEggUpItem::Bind(engine::Binder& bind) {
    bind.Optional("TextName", TextName);
    bind.Optional("TextInfo", TextInfo);
    bind.Optional("TextValue", TextValue);
    bind.Optional("TextBuy", TextBuy);
    bind.Optional("TFNow", TFNow);
    bind("ButtonBuy", ButtonBuy);
}

void UIFormEntityEggUpItem::Init(Ref<UIFormEntityEggUp> panel, UIFormEggMemberType tier) {
    control = panel;
    type = tier;
    InitInfo();
    InitButton();
}

void UIFormEntityEggUpItem::InitInfo() {
    slots::SetText(TextName, control->GetName(type));
    slots::SetText(TextInfo, control->GetInfo(type));
    slots::SetText(TextValue, control->GetValueText(type));
    slots::SetText(TextBuy, control->GetBuyText(type));
    Mathu::SetActive(TFNow, type == control->GetNowMemberType(control->House()));
}

void UIFormEntityEggUpItem::InitButton() {
    // Buy tests CanBuy again, so a button drawn earlier can't buy a tier that no longer qualifies.
    ButtonBuy->SetInteractable(control->CanBuy(type));
    Mathu::AddButton(ButtonBuy, {this, &UIFormEntityEggUpItem::OnBuy});
}

void UIFormEntityEggUpItem::OnBuy() {
    control->Buy(type);
}
