/*
 * Keeps one end time per lock type and compares it with the game clock on each query, so nothing
 * has to run when a lock expires.
 */
#include "frame/input/ControlSystem.h"

#include "frame/TimeSystem.h"

ControlSystemData::ControlSystemData() : TimeStart(TimeSystem::Times()) {}

void ControlSystemData::Set(float timerNew) {
    // With a lock until 15, Set(3) at time 10 would end at 13 and is ignored, while Set(8) moves
    // the end to 18.
    if (TimeSystem::Times() + timerNew <= TimeEnd()) return;
    Timer = timerNew;
    TimeStart = TimeSystem::Times();
}

bool ControlSystemData::Get() const {
    return TimeSystem::Times() < TimeEnd();
}

// Add and Get look types up with at(), which throws for a type not entered here.
void ControlSystem::Init() {
    for (const auto& entry : engine::EnumEntries<ControlSType>) {
        ControlDict[entry.value] = {};
        ControlValueDict[entry.value] = false;
    }
}

void ControlSystem::Add(ControlSType type, float timer) {
    Instance()->ControlDict.at(type).Set(timer);
    Set(type, true);
}

void ControlSystem::Set(ControlSType type, bool val) {
    Instance()->ControlValueDict[type] = val;
}

bool ControlSystem::Get(ControlSType type) {
    const bool isLocked = Instance()->ControlDict.at(type).Get();
    Set(type, isLocked);
    return isLocked;
}
