// The game's one source of randomness, and its fixed rules for rounding, enumerations and geometry.
// Make each random draw a statement of its own: the order of a call's arguments is not defined.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "frame/EventTable.h"
#include "frame/Prelude.h"

// The physics layers.
enum class Layers { Default = 0, UI = 5, Player = 6, Enemy = 7, Bullet = 8, Item = 9, Spawn = 10 };

class Mathc {
public:
    // The same seed gives the same draws on every machine. Unseeded, each run differs.
    static void Seed(std::uint64_t seed);

    // In [0, 1).
    static float Random();
    // From the smaller bound up to, but without, the larger.
    static int Random(int min, int max);
    // With both bounds.
    static int RandomMax(int min, int max) { return Random(min, max + 1); }
    static float Random(float min, float max);
    static float Random(float value) { return Random(-value, value); }
    static Vec2 Random(Vec2 min, Vec2 max);
    static Vec2 Random(Vec2 rand) { return Random(-rand, rand); }
    static Vec2 Random(const Rect& rect) { return Random(rect.Min(), rect.Max()); }
    static Vec2 RandomCircle(float radiusMin, float radiusMax);
    static Vec2 RandomCircle(float radius) { return RandomCircle(radius, radius); }
    // A boundary goes to the earlier index; all-zero weights answer 0, and none -1.
    static int RandomIndex(std::span<const int> weights);

    template <engine::NamedEnum T>
    static T Random() {
        return engine::EnumEntries<T>[Random(0, static_cast<int>(engine::EnumEntries<T>.size()))].value;
    }

    // Throws for an empty list.
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        return list.at(Random(0, static_cast<int>(list.size())));
    }

    // Takes up to `count` elements out of the list.
    template <class T>
    static std::vector<T> Random(std::vector<T>& list, int count) {
        std::vector<T> drawn;
        for (; count > 0 && !list.empty(); --count) {
            const auto pick = list.begin() + Random(0, static_cast<int>(list.size()));
            drawn.push_back(std::move(*pick));
            list.erase(pick);
        }
        return drawn;
    }

    // A result beyond the range of int stops at its end, and not-a-number gives 0.
    static int CeilToInt(float value);
    // To `lenght` decimals; halves go to the even neighbour.
    static float Round(float value, int lenght);
    static int RoundInt(float value, int lenght);
    // The maximum wins when the bounds are crossed.
    static int Limit(int value, int min, int max) { return value > max ? max : std::max(value, min); }
    static float Limit(float value, float min, float max) { return value > max ? max : std::max(value, min); }
    // The chance that shakes `count` to `max` all succeed.
    static float CatchPercentage(float value, int count, int max);

    // By ascending value, with negative values last.
    template <engine::NamedEnum T>
    static std::vector<std::string> GetEnumNames() {
        auto entries = engine::EnumEntries<T>;
        std::ranges::stable_sort(entries, {}, [](const auto& entry) { return static_cast<unsigned>(entry.value); });
        std::vector<std::string> names;
        for (const auto& entry : entries) names.emplace_back(entry.name);
        return names;
    }

    // From a member's name or any number; throws for other texts.
    template <engine::NamedEnum T>
    static T GetEnumType(std::string_view type) {
        if (const auto named = engine::EnumFromName<T>(type)) return *named;
        if (const auto number = engine::ParseInt(type)) return static_cast<T>(*number);
        throw std::invalid_argument(fmt::format("\"{}\" is not a {}", type, GetTypeString<T>()));
    }

    template <class T>
    static const std::string& GetTypeString() {
        static const std::string name = engine::ClassName(typeid(T));
        return name;
    }

    template <engine::NamedEnum T>
    static EventTable<T> NewEvents() {
        return {};
    }

    template <engine::NamedEnum T, class Argument>
    static EventTable<T, Argument> NewEventsParameter() {
        return {};
    }

    static constexpr int GetLayer(Layers type) { return ToInt(type); }

    // Padded with zeros in front, never shortened.
    static std::string GetID(int index, int length);
    // Consecutive pieces of `lenght` characters; a shorter rest is dropped.
    static std::vector<std::string> Substring(std::string_view str, int lenght);
    // The in-game date; the year and the month appear from the second of each on.
    static std::string GetDayInfo(int day, int monthDays, int yearMonths);

    // The heading from one point to another, in degrees.
    static float GetRotation2D(Vec2 start, Vec2 end);
    static Vec2 GetPointOnCircle(Vec2 center, float radius, float angleDegrees);
    // A quadratic curve; `value` is not clamped.
    static Vec2 BezierCurve(Vec2 start, Vec2 center, Vec2 end, float value);
    // The point `Dist` short of `end` on the way from `start`.
    static Vec2 MoveToDist(Vec2 start, Vec2 end, float Dist);
    // Touching edges do not count; without an overlap `intersection` is all zero.
    static bool GetRectIntersection(const Rect& rect1, const Rect& rect2, Rect& intersection);
};
