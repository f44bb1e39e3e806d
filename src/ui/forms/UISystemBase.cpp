/*
 * Ties a component's virtual operations to interface events through one guarded subscription path.
 */
#include "ui/forms/UISystemBase.h"

#include "ui/UISystem.h"

void UIListener::Init() {
    Subscribe(GameEventType::Refresh, &UIListener::Refresh);
    Subscribe(GameEventType::VSUpdate, &UIListener::VSUpdate);
    Subscribe(GameEventType::Recycle, &UIListener::Recycle);
    Subscribe(GameEventType::RecyclePlayer, &UIListener::RecyclePlayer);
}

void UIListener::Subscribe(GameEventType type, void (UIListener::*operation)()) {
    const auto run = [this, operation] {
        // The member pointer dispatches virtually, so an override runs although the base's
        // operation is named.
        if (!IsDoomed()) (this->*operation)();
    };
    UISystem::AddEvent(type, {this, run});
}
