/*
 * Implements the helpers for vectors, angles, noise, rectangles and affine transforms. Each result
 * depends on the arguments alone, and zero lengths and a zero determinant are dealt with before
 * the division they would spoil.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

namespace engine {

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when maxDistance is negative, as the division below would otherwise
    // be by zero.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

float DeltaAngle(float from, float to) {
    // Takes off the nearest whole number of turns: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

float Angle360(float degrees) {
    const float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    return wrapped < 360.0f ? wrapped : 0.0f;  // a hair below 0 rounds up to a whole turn
}

float Noise(Vec2 point) {
    return Clamp01(glm::perlin(point) * 0.5f + 0.5f);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // Undoes the origin through the inverted axes, so those must be set first.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
