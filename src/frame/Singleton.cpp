/*
 * Maps lifecycle events to the member functions of one system and subscribes a small relay for
 * each. The relay keeps the function that finds the system, not the system itself, so a replaced
 * instance is reached and an absent one skipped. GameSystem must exist first, and a second call
 * for the same class would subscribe it twice.
 */
#include "frame/Singleton.h"

#include "frame/GameSystem.h"

void SubscribeToLifecycle(Lifecycle* (*current)()) {
    constexpr std::pair<GameEventType, void (Lifecycle::*)()> operations[] = {
        {GameEventType::Init, &Lifecycle::Init},
        {GameEventType::Inited, &Lifecycle::Inited},
        {GameEventType::InitComplete, &Lifecycle::InitComplete},
        {GameEventType::VSUpdate, &Lifecycle::VSUpdate},
        {GameEventType::VSLateUpdate, &Lifecycle::VSLateUpdate},
        {GameEventType::VSFixedUpdate, &Lifecycle::VSFixedUpdate},
        {GameEventType::VSMove, &Lifecycle::VSMove},
        {GameEventType::VSMoveUpdate, &Lifecycle::VSMoveUpdate},
        {GameEventType::Recycle, &Lifecycle::Recycle},
        {GameEventType::RecyclePlayer, &Lifecycle::RecyclePlayer},
        {GameEventType::Save, &Lifecycle::Save},
    };
    for (const auto& entry : operations) {
        GameSystem::AddEvent(entry.first, Action::Unowned([current, operation = entry.second] {
                                 if (Lifecycle* system = current()) (system->*operation)();
                             }));
    }
}
