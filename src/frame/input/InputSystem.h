// The switch that lets the player's input through, from a scene's start until it changes, and the key bindings.
#pragma once

#include "engine/input/Input.h"
#include "frame/Singleton.h"

// Default bindings, which a fresh InputData restores. Some actions share a key: E is both Bag and
// InUIEnter, and F is both F and EventClose, so the key alone does not tell which action is meant.
struct InputData {
    using Key = engine::Key;

    Key MouseLeft = Key::MouseLeft;
    Key MouseRight = Key::MouseRight;
    Key Bag = Key::E;
    Key Phone = Key::Q;
    Key Use = Key::R;
    Key Drop = Key::G;
    Key F = Key::F;
    Key InUIEnter = Key::E;
    Key InUIExit = Key::Escape;
    Key Shift = Key::LeftShift;
    Key Ctrl = Key::LeftControl;
    Key MakeLeft = Key::A;
    Key MakeRight = Key::D;
    Key MakeEnter = Key::Space;
    Key EventClose = Key::F;
    Key Event1 = Key::Digit1;
    Key Event2 = Key::Digit2;
    Key Event3 = Key::Digit3;
};

enum class CursorType { CursorDefault, CursorMake, CursorInteroperable };

class InputSystem : public Singleton<InputSystem> {
public:
    enum class ClickType { None, Entity, Player };

    // Static, so it can be read without an instance; it stays false until Inited runs.
    inline static bool IsInputEnable = false;
    inline static InputData Data;
    // Init, Inited and Recycle leave Number, Type and cursorType as they are, so these values
    // outlive a recycle.
    inline static int Number = 0;
    inline static ClickType Type = ClickType::None;
    inline static CursorType cursorType = CursorType::CursorDefault;

    static bool IsClickEntity() { return Type == ClickType::Entity; }

    void Init() override;
    void Inited() override;
    void Recycle() override;
};
