/*
 * Fires EasyEvent at a moment that each component chooses, with IsControl as the common gate.
 * Messages, taps and FunctionStart's own timing all end in the virtual StartEvent, so an override
 * changes what happens without touching the trigger. The pool variant differs: its StartEvent only
 * schedules StartEventInvoke, which fires the event and then gives the node back.
 */
#include "frame/components/Functions.h"

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "frame/FrameHost.h"
#include "frame/helpers/Mathu.h"
#include "frame/resources/PoolSystem.h"

void FunctionBase::Bind(engine::Binder& bind) {
    bind("IsControl", IsControl);
    bind("EasyEvent", EasyEvent);
}

void FunctionBase::StartEvent() {
    if (IsControl) EasyEvent.Invoke();
}

bool FunctionBase::OnMessage(std::string_view message) {
    if (message != "StartEvent") return false;
    StartEvent();
    return true;
}

void FunctionDisplay::Bind(engine::Binder& bind) {
    FunctionBase::Bind(bind);
    bind("Objs", Objs);
    bind("isState", isState);
}

void FunctionDisplay::StartEvent() {
    if (!IsControl) return;
    EasyEvent.Invoke();
    for (const Ref<Node>& obj : Objs) {
        if (!obj) engine::Log::Error("FunctionDisplay OBJs数组为空！");
        Mathu::SetActive(obj, isState);
    }
}

void FunctionDisplayOfPoolPush::Bind(engine::Binder& bind) {
    FunctionBase::Bind(bind);
    bind("Path", Path);
    bind("Timer", Timer);
    bind("Type", Type);
}

// A template is named after its file, so it need not repeat its own path.
void FunctionDisplayOfPoolPush::OnCreated() {
    if (Path.empty()) Path = PathData::_FX::GetPath(Type, GetNode().Name());
}

void FunctionDisplayOfPoolPush::StartEvent() {
    Schedule(Timer);
}

// The new time stays in Timer, so later starts without a time use it too.
void FunctionDisplayOfPoolPush::StartEvent(float timer) {
    Timer = timer;
    StartEvent();
}

// Here the extra time counts for this return only: with Timer 1 and `timerFly` 0.5 the node goes
// back after 1.5 seconds, and Timer is still 1. Path does stay changed.
void FunctionDisplayOfPoolPush::StartEvent(const std::string& id, float timerFly) {
    Path = PathData::_FX::GetPath(Type, id);
    Schedule(Timer + timerFly);
}

// Pooling hides the object, which drops any other return still pending: it is never filed twice.
void FunctionDisplayOfPoolPush::Schedule(float seconds) {
    if (IsControl && IsRunning()) Delay(seconds, [this] { StartEventInvoke(); });
}

void FunctionDisplayOfPoolPush::StartEventInvoke() {
    // Listeners run first, while the node has not yet been handed back.
    EasyEvent.Invoke();
    PoolSystem::PushObj(Path, GetNode());
}

void FunctionDisplayOfPoolPush::OnGetFXPath() {
    Path = PathData::_FX::GetPath(Type, GetNode().Name());
    // Without particles below the node, Timer keeps its value.
    if (const auto particles = GetNode().GetInChildren<engine::ParticleSystem>()) Timer = particles->Duration();
}

void FunctionStart::Bind(engine::Binder& bind) {
    FunctionBase::Bind(bind);
    bind("Type", Type);
    bind("DelayTime", DelayTime);
    bind("EasyEvent2", EasyEvent2);
}

void FunctionStart::StartAt(StartType moment) {
    // Both life-cycle hooks come here, and the one that does not match Type does nothing. Without
    // a positive delay the event fires within this call.
    if (moment != Type) return;
    if (DelayTime <= 0) return StartEvent();
    Delay(DelayTime, [this] { StartEvent(); });
}

void FunctionTip::Bind(engine::Binder& bind) {
    FunctionBase::Bind(bind);
    bind("button", button);
    bind("Info", Info);
}

void FunctionTip::OnCreated() {
    // The handler is added whatever IsControl says, because StartEvent checks it afresh at each
    // tap.
    Mathu::AddButton(button, {this, &FunctionTip::StartEvent});
}

void FunctionTip::StartEvent() {
    if (!IsControl) return;
    EasyEvent.Invoke();
    FrameHost::Get().ShowInfoTip(Info);
}
