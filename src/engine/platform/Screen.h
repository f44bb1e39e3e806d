// The size of the picture in pixels. The Application keeps it in step with the window; without one it is 1920 by
// 1080 until a test sets it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Screen {
public:
    static Vec2 Size() { return size; }
    static float Width() { return size.x; }
    static float Height() { return size.y; }
    // The part that no notch or rounded corner hides, from the bottom left.
    static Rect SafeArea() {
        return Rect::FromCorners({unsafe.left, unsafe.bottom}, size - Vec2(unsafe.right, unsafe.top));
    }

    static void Set(Vec2 newSize, Insets unsafeEdges = {}) {
        size = newSize;
        unsafe = unsafeEdges;
    }

private:
    inline static Vec2 size{1920, 1080};
    inline static Insets unsafe;
};

}  // namespace engine
