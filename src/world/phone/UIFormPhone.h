// The jade phone: a desktop with the game clock, and apps that watch the egg houses from anywhere and sell the
// subscription that this needs. It has a message box of its own.
#pragma once

#include "data/Enums.h"
#include "ui/forms/UIFormFloat.h"

class UIFormPhone;
class UIFormPhoneEggInfo;

// The base of the apps, each of which fills one page.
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

// An icon on the desktop.
class UIFormPhoneItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormPhone> phone);

private:
    Ref<engine::Button> Button;
    UIPhoneType Type = UIPhoneType::Desktop;
    Ref<UIFormPhone> form;
};

class UIFormPhoneTip : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    // `onClosed` runs once.
    void Open(const std::string& info, Action onClosed);
    void Close();

private:
    Ref<engine::Button> ButtonClose;
    Ref<engine::Text> TextInfo;
    Action call;
};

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
