// The mouse, the touch screen and the keyboard. A finger is the same pointer as the mouse with its left button.
// The window and the tools feed events in between frames; the interface reacts at once, game code asks in its frame.
#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Key, None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Space, Return, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, Alt, MouseLeft, MouseRight)
// clang-format on

class Input {
public:
    // While a text field is being edited it keeps the keyboard to itself.
    static bool IsHeld(Key key);
    // In this frame.
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    // Either of the two keys.
    static bool IsShiftHeld();
    static bool IsControlHeld();

    // Screen pixels from the bottom left.
    static Vec2 PointerPosition();
    static bool IsPointerOverInterface();

    static void MovePointer(Vec2 position);
    // Key::MouseLeft presses the pointer where it is. Pressing a held key again is its auto-repeat.
    static void Press(Key key);
    static void Release(Key key);
    // In notches; up and right are positive.
    static void TurnWheel(Vec2 notches);
    static void TypeText(std::string_view text);
    // What an input method has composed so far and not yet typed.
    static void ComposeText(std::string_view text);
    // Lets go of everything without tapping, as when the window loses the focus.
    static void Reset();
};

}  // namespace engine
