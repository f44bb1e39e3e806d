// Finding and describing the eggs of a house, for every screen that shows them. An egg is live until it is claimed
// or cancelled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Fwd.h"

using SaveEggList = std::vector<SaveEggPtr>;

namespace eggs {

inline constexpr int HoursPerDay = 24;

bool IsLive(const SaveEggPtr& egg);
// The live ones, in slot order.
SaveEggList GetEggs(SaveEggList all);
// The live egg of a slot, or null.
SaveEggPtr GetEgg(const SaveEggList& all, int slotIndex);

// Fills `hourText` for less than a day, and else `dayHourText` with the days and the hours over.
std::string HoursText(int hours, std::string_view hourText, std::string_view dayHourText);
// The time left, or that it has hatched.
std::string GetTimeInfo(const SaveEgg& egg);

}  // namespace eggs
