// Lines in the world for a developer's eyes. They are drawn over the scene in the frame in which they were added.
#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class DebugDraw {
public:
    struct Segment {
        Vec2 from, to;
        Color color;
    };

    static void Line(Vec2 from, Vec2 to, Color color = Color::White());
    static void Ray(Vec2 origin, Vec2 offset, Color color = Color::White()) { Line(origin, origin + offset, color); }
    static void Circle(Vec2 center, float radius, Color color = Color::White());

    // Those of this frame.
    static std::span<const Segment> Segments();
};

}  // namespace engine
