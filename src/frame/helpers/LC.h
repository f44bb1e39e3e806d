// The game's log lines. Values are anything that fmt can print.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

class LC {
public:
    // One red line, for a failure worth noticing.
    template <class... Values>
    static void Error(const Values&... values) {
        engine::Log::Error(("<color=red>" + ... + fmt::format("  {}", values)) + "</color>");
    }

    // One entry with a line for each value.
    template <class... Values>
    static void P(const Values&... values) {
        engine::Log::Info((std::string() + ... + fmt::format("{}\n", values)));
    }

    template <class T>
    static void P(const std::vector<T>& values) {
        std::string entry;
        for (const T& value : values) entry += fmt::format("{}\n", value);
        engine::Log::Info(entry);
    }

    // Debug lines in the world, shown for `time` seconds: upwards by `length`, or to `end`.
    static void Dr(engine::Vec2 start, float length, engine::Color color, float time);
    static void Dr(engine::Vec2 start, engine::Vec2 end, engine::Color color, float time);
};
