// The engine's clocks. Frame time is whatever World::Step is given, so tools and tests run on virtual time,
// and they can fix the calendar too.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct Date {
    int year, month, day;
};

class Time {
public:
    // Seconds between two fixed ticks.
    static constexpr float FixedDelta = 0.02f;

    // Seconds since the last frame; FixedDelta during a fixed tick.
    static float Delta() { return delta; }
    // Seconds since the world began.
    static float Now() { return static_cast<float>(now); }
    static int Frame() { return frame; }

    // The device's calendar.
    static Date Today();
    static std::int64_t UnixMilliseconds();
    // Sets the calendar to this moment, from which it runs on frame time; none returns to the device's.
    static void SetCalendar(std::optional<std::int64_t> unixSeconds);

private:
    friend class World;
    friend class Scheduler;

    inline static float delta = 0;
    inline static double now = 0;
    inline static int frame = 0;
    inline static std::optional<double> calendarAtStart;
};

}  // namespace engine
