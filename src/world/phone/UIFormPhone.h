// The jade phone: a desktop with the game clock, and apps that watch the egg houses from anywhere and sell the
// subscription that this needs. It has a message box of its own.
#pragma once

#include "data/Enums.h"
#include "ui/forms/UIFormFloat.h"

class UIFormPhoneBase;
class UIFormPhoneEggInfo;
class UIFormPhoneItem;
class UIFormPhoneTip;

class UIFormPhone : public UIFormFloat {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    void OpenPage(UIPhoneType page);
    // An app without a running subscription leads to the subscription app instead.
    void OpenApp(UIPhoneType app);
    void OnBack();

    Ref<UIFormPhoneEggInfo> EggInfo;

private:
    Ref<engine::Text> TextTime;
    std::vector<Ref<UIFormPhoneItem>> Items;
    std::vector<Ref<Node>> TFs;  // by UIPhoneType
    std::vector<Ref<UIFormPhoneBase>> Apps;
    Ref<engine::Button> ButtonBack;
    Ref<UIFormPhoneTip> Tip;
    UIPhoneType type = UIPhoneType::Desktop;
};
