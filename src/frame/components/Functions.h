// Small components with which a template fires an event of its own: at its start, on a tap, or before returning to
// the pool. Each also starts on the message "StartEvent".
#pragma once

#include "frame/PathData.h"
#include "frame/Prelude.h"

namespace engine {
class Button;
}

class FunctionBase : public engine::Component {
public:
    bool IsControl = true;
    engine::Event<> EasyEvent;

    virtual void StartEvent();

    void Bind(engine::Binder& bind) override;
    bool OnMessage(std::string_view message) override;
};

// Also shows or hides some objects.
class FunctionDisplay : public FunctionBase {
public:
    void Bind(engine::Binder& bind) override;
    void StartEvent() override;

private:
    std::vector<Ref<Node>> Objs;
    bool isState = false;
};

// Returns an effect to the pool when its time is up.
class FunctionDisplayOfPoolPush : public FunctionBase {
public:
    std::string Path;
    float Timer = 1;  // seconds
    CombatFxType Type = CombatFxType::HitEntity;

    void StartEvent() override;
    void StartEvent(float timer);
    void StartEvent(const std::string& id, float timerFly = 0);
    void StartEventInvoke();
    // Takes Path from the object's name, and Timer from its particles.
    void OnGetFXPath();

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void OnDisabled() override { StopTasks(); }

private:
    void Schedule(float seconds);
};

// Fires by itself.
class FunctionStart : public FunctionBase {
public:
    enum class StartType { Created, Started };
    BOOST_DESCRIBE_NESTED_ENUM(StartType, Created, Started)

    void Bind(engine::Binder& bind) override;
    void OnCreated() override { StartAt(StartType::Created); }
    void OnStarted() override { StartAt(StartType::Started); }

private:
    void StartAt(StartType moment);

    StartType Type = StartType::Created;
    float DelayTime = 0;
    engine::Event<> EasyEvent2;
};

// Opens an information tip when its button is tapped.
class FunctionTip : public FunctionBase {
public:
    std::string Info;

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void StartEvent() override;

private:
    Ref<engine::Button> button;
};
