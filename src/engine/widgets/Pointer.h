// Turns the pointer's movements into the presses, taps and drags of controls. Input feeds it; points are screen
// pixels. A control may destroy itself or anything else in any of its handlers.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Control;

class Pointer {
public:
    // Returns whether the interface caught the press.
    static bool Down(Vec2 point);
    static void Move(Vec2 point);
    static void Up(Vec2 point);
    // Ends the gesture without a tap.
    static void Cancel();
    static void Wheel(Vec2 point, Vec2 notches);

    static bool IsPressing(const Control& control);
};

}  // namespace engine
