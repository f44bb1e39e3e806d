// The base of every screen. It wires the buttons that show, hide and close it; a form built into a scene is
// initialised by the interface bus, any other by whoever opens it.
#pragma once

#include "ui/Fwd.h"
#include "ui/forms/UISystemBase.h"

class UIFormBase : public UIListener {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;

    int ID() const { return InstanceId(); }
    // Has the interface bus call Init when the scene is ready.
    void SubscribeInit() { Subscribe(GameEventType::Init, &UIListener::Init); }

    virtual void OnShow();
    virtual void OnHide();
    virtual void OnClose() = 0;

protected:
    Ref<engine::Button> ButtonShow, ButtonHide, ButtonClose;
};
