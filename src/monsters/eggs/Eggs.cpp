/*
 * Filters a house's eggs down to the live ones, finds one by its slot, and words the remaining
 * time for the screens.
 */
#include "monsters/eggs/Eggs.h"

#include <algorithm>

#include "data/config/GlobalSystem.h"
#include "data/save/SaveEgg.h"

namespace eggs {

bool IsLive(const SaveEggPtr& egg) {
    return egg && !egg->IsClaimed && !egg->IsCanceled;
}

SaveEggList GetEggs(SaveEggList all) {
    // Null entries go here too, which the sort below relies on when it reads SlotIndex through
    // each pointer.
    std::erase_if(all, [](const SaveEggPtr& egg) { return !IsLive(egg); });
    std::ranges::stable_sort(all, {}, &SaveEgg::SlotIndex);
    return all;
}

SaveEggPtr GetEgg(const SaveEggList& all, int slotIndex) {
    const auto found =
        std::ranges::find_if(all, [=](const SaveEggPtr& egg) { return IsLive(egg) && egg->SlotIndex == slotIndex; });
    return found == all.end() ? nullptr : *found;
}

std::string HoursText(int hours, std::string_view hourText, std::string_view dayHourText) {
    if (hours < HoursPerDay) return Format(hourText, hours);
    // 23 hours still use the hour text, 24 give 1 day and 0 hours, and 50 give 2 days and 2 hours.
    return Format(dayHourText, hours / HoursPerDay, hours % HoursPerDay);
}

std::string GetTimeInfo(const SaveEgg& egg) {
    const GlobalConfigString& text = GlobalSystem::String();
    if (egg.IsReady()) return text._Text_UI_Egg_Slot_Ready;
    return HoursText(egg.LeftHour(), text._Text_UI_Egg_Slot_Left_Hour, text._Text_UI_Egg_Slot_Left_DayHour);
}

}  // namespace eggs
