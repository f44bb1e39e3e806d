// The base of the game systems: one component of each class on the persistent game object, driven through the
// lifecycle operations below. Overrides of OnCreated, Inited and Recycle also call the base.
#pragma once

#include "frame/Prelude.h"

class Lifecycle : public engine::Component {
public:
    // Once per process, after all systems exist.
    virtual void Init() {}
    // A scene has started.
    virtual void Inited() { isControl = true; }
    // The player's side of the scene exists.
    virtual void InitComplete() {}
    virtual void VSUpdate() {}
    virtual void VSLateUpdate() {}
    virtual void VSFixedUpdate() {}
    // One game step.
    virtual void VSMove() {}
    // Each frame while game steps run.
    virtual void VSMoveUpdate() {}
    // A scene change begins.
    virtual void Recycle() { isControl = false; }
    virtual void Save() {}
    virtual void RecyclePlayer() {}

    // From Inited until Recycle.
    bool IsControl() const { return isControl; }
    bool IsQuiet() const { return !isControl; }

private:
    bool isControl = false;
};

// Subscribes the system that `current` answers at the time of each event.
void SubscribeToLifecycle(Lifecycle* (*current)());

template <class T>
class Singleton : public Lifecycle {
public:
    static Ref<T> Instance() { return instance; }
    static bool IsInitialized() { return static_cast<bool>(instance); }
    static void InitEvent() {
        SubscribeToLifecycle([]() -> Lifecycle* { return instance.Get(); });
    }

    void OnCreated() override {
        if (instance) instance->DestroyComponent();
        instance = static_cast<T*>(this);
    }

    virtual void OnDestory() {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    inline static Ref<T> instance;
};
