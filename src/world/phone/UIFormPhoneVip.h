// The phone's subscription app, one offer to each paid app. Subscriptions run down with the game clock, and cannot be
// bought further ahead than a cap.
#pragma once

#include "world/phone/UIFormPhoneBase.h"

class UIFormPhoneVipItem;

class UIFormPhoneVip : public UIFormPhoneBase {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormPhone> control) override;
    void Refresh() override;

    // For money, or for an advertisement when that is short.
    void Subscribe(UIPhoneType type);
    // Adds a period, from the end of the running one, as far as the cap allows.
    void Renew(UIPhoneType type);

    static int LeftHour(UIPhoneType type);
    // As far ahead as a subscription can be bought.
    static int CapHours();

private:
    std::vector<Ref<UIFormPhoneVipItem>> Items;
};
