// Shows physics queries as debug lines for one frame. Angles are degrees.
#pragma once

#include "frame/Prelude.h"

class DrawPhysics2D {
public:
    enum class CapsuleDirection { Vertical, Horizontal };

    static void Raycast(Vec2 origin, Vec2 direction, float maxDistance);
    static void Linecast(Vec2 start, Vec2 end);
    // The shapes are drawn where the cast ends.
    static void CapsuleCast(Vec2 origin, Vec2 size, CapsuleDirection capsuleDirection, float angle, Vec2 direction,
                            float maxDistance);
    static void BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float maxDistance);
    static void BoxCast(Vec2 origin, Vec2 size, float angle, Color color);
};
