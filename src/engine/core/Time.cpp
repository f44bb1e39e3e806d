/*
 * Tells the date and time from the system clock or, once SetCalendar has set a start, from that
 * start plus now.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

Date Time::Today() {
    const std::time_t seconds = UnixMilliseconds() / 1000;
    const std::tm local = *std::localtime(&seconds);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t Time::UnixMilliseconds() {
    using namespace std::chrono;
    if (calendarAtStart) return static_cast<std::int64_t>((*calendarAtStart + now) * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetCalendar(std::optional<std::int64_t> unixSeconds) {
    calendarAtStart.reset();
    // Taking off now makes the calendar begin at unixSeconds: 1000 set when now is 5 stores 995,
    // and when now is 7 it reads 1002 seconds.
    if (unixSeconds) calendarAtStart = static_cast<double>(*unixSeconds) - now;
}

}  // namespace engine
