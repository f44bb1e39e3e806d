// The plane in which everything lives: y points up and angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 57.29578f;

// Not-a-number reads as 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
// The unit vector at an angle.
Vec2 Direction(float degrees);
// Steps at most `maxDistance` and never overshoots.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);
// The same angle within one turn, in [0, 360).
float Angle360(float degrees);
// Smooth gradient noise in [0, 1].
float Noise(Vec2 point);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Touching edges do not count.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    // Has no area if the two do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    // The axis-aligned box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 extent = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
        return Rect::FromCorners(center - extent, center + extent);
    }
    // A transform that flattens the plane has no inverse; this then maps everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace engine
