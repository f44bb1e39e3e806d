/*
 * Keeps plain listeners, ordered listeners and one-shot waits for the current scene. Each VSMove
 * goes through Refresh, which fires the periodic events that are due and then the finished waits,
 * while VSUpdate relays frames. The day's end arrives as a plain event, and DayEnd passes it on to
 * the ordered list.
 */
#include "frame/TimeSystem.h"

#include <limits>

#include "frame/FrameHost.h"
#include "frame/GameSystem.h"

bool TimeEventWait::IsComplete() const {
    // Strictly later: a one-second wait made at step 100 is still pending at 150 and completes at
    // the next advance.
    return GameSystem::GameVSIndex() > Time + GameSystem::GameVSFramesPerSecond * WaitTime;
}

float TimeSystem::Times() {
    return GameSystem::GameVSIndex() / GameSystem::GameVSFramesPerSecond;
}

void TimeSystem::AddEvent(Action action, TimeEventType type) {
    Instance()->EventDict[type].Add(std::move(action));
}

void TimeSystem::AddEvent(Action action, float WaitTime) {
    Instance()->EventWaits.push_back({std::move(action), WaitTime, GameSystem::GameVSIndex()});
}

void TimeSystem::AddEventOrder(Action action, TimeEventType Type, int order) {
    // The list stays sorted from high to low. Adding order 3 to 5, 3, 1 stops at the old 3 and
    // goes in before it.
    auto& listeners = Instance()->EventOrders[Type];
    const auto place =
        std::ranges::find_if(listeners, [order](const EventOrder& other) { return other.Order <= order; });
    listeners.insert(place, {order, std::move(action)});
}

void TimeSystem::RunEventOrder(TimeEventType Type) {
    // Runs from a copy, since a listener may add others or clear the lists by changing the scene.
    // Those already copied still run.
    const std::vector<EventOrder> snapshot = Instance()->EventOrders[Type];
    for (const EventOrder& listener : snapshot) engine::Guarded(listener.Action);
}

void TimeSystem::RunEvent(TimeEventType type) {
    EventDict[type].Invoke();
}

void TimeSystem::RunEvent(TimeEventType type, float time) {
    if (GameSystem::GetTimeReady(VSIndexTimes.at(ToInt(type)), time)) RunEvent(type);
}

void TimeSystem::DayEnd() {
    RunEventOrder(TimeEventType::DayEnd);
}

void TimeSystem::Inited() {
    Singleton::Inited();
    // Waits and ordered listeners made before this point are dropped; plain listeners stay until
    // Recycle, which is why DayEnd is subscribed again for each scene.
    EventWaits.clear();
    // So long ago that the periodic events fire on the scene's first step.
    VSIndexTimes.fill(static_cast<float>(std::numeric_limits<int>::min()));
    AddEvent({this, &TimeSystem::DayEnd}, TimeEventType::DayEnd);
    EventOrders.clear();
}

void TimeSystem::Recycle() {
    Singleton::Recycle();
    EventDict = {};
    EventOrders.clear();
    EventWaits.clear();
}

void TimeSystem::VSUpdate() {
    RunEvent(TimeEventType::VSUpdate);
}

void TimeSystem::VSMove() {
    Refresh();
}

void TimeSystem::Refresh() {
    const FrameHost::Tuning tuning = FrameHost::Get().BuiltInValues();
    RunEvent(TimeEventType::TimeUnit, tuning.TimeUnit);
    RunEvent(TimeEventType::TimeUnitState, tuning.TimeUnitState);

    // An action may add waits, or drop them all by changing the scene.
    for (size_t i = EventWaits.size(); i-- > 0 && i < EventWaits.size();) {
        if (!EventWaits[i].IsComplete()) continue;
        // The copy stays alive while it runs, even if the vector is moved or emptied under it.
        engine::Guarded(Action(EventWaits[i].Event));
        if (i < EventWaits.size()) RemoveEventWaitAt(i);
    }
}

void TimeSystem::RemoveEventWaitAt(size_t index) {
    // Order is not kept. Refresh walks from the back, so the wait that moves into the gap has been
    // checked already or was added during this pass.
    std::swap(EventWaits[index], EventWaits.back());
    EventWaits.pop_back();
}
