/*
 * Collects line segments in one list shared by all callers and empties it at the first access in a
 * new frame, so nobody has to clear it. The span from Segments views that list, so it must be used
 * before more lines are added.
 */
#include "engine/render/DebugDraw.h"

#include <utility>

#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float DegreesPerSide = 10;

std::vector<DebugDraw::Segment>& CurrentSegments() {
    static std::vector<DebugDraw::Segment> segments;
    static int frame = 0;
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) segments.clear();
    return segments;
}

}  // namespace

void DebugDraw::Line(Vec2 from, Vec2 to, Color color) {
    CurrentSegments().push_back({from, to, color});
}

void DebugDraw::Circle(Vec2 center, float radius, Color color) {
    // Draws 36 chords of 10 degrees each.
    for (int side = 0; side < 360 / DegreesPerSide; ++side) {
        const float angle = static_cast<float>(side) * DegreesPerSide;
        Line(center + Direction(angle) * radius, center + Direction(angle + DegreesPerSide) * radius, color);
    }
}

std::span<const DebugDraw::Segment> DebugDraw::Segments() {
    return CurrentSegments();
}

}  // namespace engine
