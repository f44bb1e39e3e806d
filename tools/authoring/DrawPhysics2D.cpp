/*
 * Turns the arguments of physics queries into debug lines, circles and rays. A cast's shape is
 * moved along the direction to its end before it is drawn, and the box version does so by handing
 * the moved centre to the overload that draws a box in place.
 */
#include "authoring/DrawPhysics2D.h"

#include "engine/render/DebugDraw.h"

using engine::DebugDraw;

void DrawPhysics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance) {
    // The direction is scaled as it is, so it should have length 1: (2, 0) with a distance of 3
    // gives a ray 6 long.
    DebugDraw::Ray(origin, direction * maxDistance);
}

void DrawPhysics2D::Linecast(Vec2 start, Vec2 end) {
    DebugDraw::Line(start, end);
}

void DrawPhysics2D::CapsuleCast(Vec2 origin, Vec2 size, CapsuleDirection capsuleDirection, float angle, Vec2 direction,
                                float maxDistance) {
    const Vec2 end = origin + direction * maxDistance;
    if (capsuleDirection == CapsuleDirection::Vertical) {
        // For a size of 1 by 3 the cap centres lie 1.5 - 0.5 = 1 from the middle, and the radius
        // is 0.5.
        const Vec2 toCap = engine::Direction(angle + 90) * (size.y / 2 - size.x / 2);
        DebugDraw::Circle(end + toCap, size.x / 2);
        DebugDraw::Circle(end - toCap, size.x / 2);
    } else {
        DebugDraw::Circle(end, size.y / 2);
    }
    DebugDraw::Ray(origin, direction * maxDistance, {1, 0, 0, 1});
}

void DrawPhysics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float maxDistance) {
    BoxCast(origin + direction * maxDistance, size, angle, Color::White());
}

void DrawPhysics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Color color) {
    const Vec2 right = engine::Direction(angle) * size.x / 2.0f, up = engine::Direction(angle + 90) * size.y / 2.0f;
    // Listed in order around the box, so joining each corner to the next, and the last to the
    // first, draws the outline without diagonals.
    const Vec2 corners[] = {origin - right - up, origin + right - up, origin + right + up, origin - right + up};
    for (int i = 0; i < 4; ++i) DebugDraw::Line(corners[i], corners[(i + 1) % 4], color);
}
