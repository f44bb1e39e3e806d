// Components that follow the interface bus once they are initialised. Forms are one kind; UISystemBase is the base of
// the others.
#pragma once

#include "frame/GameSystem.h"

class UIListener : public engine::Component {
public:
    // Subscribes the four operations below. Every call subscribes them again.
    virtual void Init();
    // The player's side of the scene now exists.
    virtual void Refresh() {}
    virtual void VSUpdate() {}
    // A scene change begins.
    virtual void Recycle() {}
    virtual void RecyclePlayer() {}

protected:
    // The operation is skipped from the moment that this component is destroyed.
    void Subscribe(GameEventType type, void (UIListener::*operation)());
};

class UISystemBase : public UIListener {};
