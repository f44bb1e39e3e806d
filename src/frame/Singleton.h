// The base of the game systems: one component of each class on the persistent game object, driven through the
// lifecycle operations below. Overrides of OnCreated, Inited and Recycle also call the base.
#pragma once

#include "frame/Prelude.h"

class Lifecycle : public engine::Component {
public:
    // Once per process, after all systems exist.
    virtual void Init() {}
    // A scene has started.
    virtual void Inited() {}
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
    virtual void Recycle() {}
    virtual void Save() {}
    virtual void RecyclePlayer() {}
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

    // Active from Inited until Recycle. The flag belongs to the class, so it outlives a replaced instance.
    static bool IsControl() { return isControl; }
    static void IsControl(bool value) { isControl = value; }
    static bool IsQuiet() { return !isControl; }

    void OnCreated() override {
        if (instance) instance->DestroyComponent();
        instance = static_cast<T*>(this);
    }
    void Inited() override { isControl = true; }
    void Recycle() override { isControl = false; }

    virtual void OnDestory() {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    inline static Ref<T> instance;
    inline static bool isControl = false;
};
