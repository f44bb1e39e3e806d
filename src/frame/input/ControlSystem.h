// Timed locks, measured in game seconds. A shorter lock never cuts a longer one.
#pragma once

#include <map>

#include "frame/Singleton.h"

BOOST_DEFINE_ENUM_CLASS(ControlSType, InteractiveMask)

class ControlSystemData {
public:
    // Starts at the current time with Timer 0, so the end is already reached and a new entry is
    // not locked.
    ControlSystemData();

    float TimeEnd() const { return TimeStart + Timer; }
    void Set(float timerNew);
    bool Get() const;

private:
    float Timer = 0;
    float TimeStart;
};

class ControlSystem : public Singleton<ControlSystem> {
public:
    static void Add(ControlSType type, float timer);
    static void Set(ControlSType type, bool val);
    static bool Get(ControlSType type);
    static bool IsInteractiveMask() { return Get(ControlSType::InteractiveMask); }

    void Init() override;

private:
    std::map<ControlSType, ControlSystemData> ControlDict;
    // The last known answer per type. Get overwrites it from the timer in ControlDict, so Set
    // alone neither starts nor ends a lock.
    std::map<ControlSType, bool> ControlValueDict;
};
