// Game time for the current scene: periodic events, ordered listeners and one-shot waits, all counted in game steps
// and so standing still while the game does. A scene change drops everything.
#pragma once

#include <map>

#include "frame/EventTable.h"
#include "frame/Singleton.h"

BOOST_DEFINE_ENUM_CLASS(TimeEventType, TimeUnit, TimeUnitState, TimeUnitLight, VSUpdate, AI, DayEnd, End)

struct EventOrder {
    int Order;  // higher runs first
    engine::Action Action;
};

struct TimeEventWait {
    Action Event;
    float WaitTime;  // game seconds
    float Time;      // the step counter when the wait was made

    bool IsComplete() const;
};

class TimeSystem : public Singleton<TimeSystem> {
public:
    // Game seconds since the scene started.
    static float Times();

    static void AddEvent(Action action, TimeEventType type);
    // Runs `action` once, after `WaitTime` game seconds.
    static void AddEvent(Action action, float WaitTime);
    // Among equal orders the newest runs first.
    static void AddEventOrder(Action action, TimeEventType Type, int order);
    static void RunEventOrder(TimeEventType Type);

    void RunEvent(TimeEventType type);
    // At most once every `time` game seconds.
    void RunEvent(TimeEventType type, float time);
    void DayEnd();
    // Called once the save is loaded. Time keeps nothing in it.
    static void LoadSave() {}

    void Inited() override;
    void VSUpdate() override;
    void VSMove() override;
    void Recycle() override;

private:
    void Refresh();
    void RemoveEventWaitAt(size_t index);

    EventTable<TimeEventType> EventDict;
    std::map<TimeEventType, std::vector<EventOrder>> EventOrders;
    std::vector<TimeEventWait> EventWaits;
    std::array<float, ToInt(TimeEventType::End)> VSIndexTimes{};
};
