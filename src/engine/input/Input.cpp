/*
 * Turns window events into state that game code can ask about by frame. Each key has a record of
 * whether it is held and of the frames in which it last went down and up; the queries compare
 * those with Time::Frame(). Pointer events go on to Pointer at once, and typing goes to the
 * focused InputField before any key record is touched.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Pointer.h"

namespace engine {
namespace {

struct KeyState {
    bool isHeld = false;
    // Frames count up from 0, so -1 matches none of them.
    int pressedFrame = -1, releasedFrame = -1;
};

std::array<KeyState, EnumEntries<Key>.size()> keys;
Vec2 pointer{0};
bool wasPressCaught = false;

KeyState& StateOf(Key key) {
    return keys[static_cast<size_t>(key)];
}

// Events arrive between frames and count for the one that follows.
int NextFrameNumber() {
    return Time::Frame() + 1;
}

bool IsForTyping(Key key) {
    // Rests on the order of the enum: a key that fields should receive must stand before
    // LeftShift.
    return key < Key::LeftShift;
}

}  // namespace

bool Input::IsHeld(Key key) {
    return StateOf(key).isHeld;
}

bool Input::WasPressed(Key key) {
    return StateOf(key).pressedFrame == Time::Frame();
}

bool Input::WasReleased(Key key) {
    return StateOf(key).releasedFrame == Time::Frame();
}

bool Input::IsShiftHeld() {
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}

bool Input::IsControlHeld() {
    return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl);
}

Vec2 Input::PointerPosition() {
    return pointer;
}

bool Input::IsPointerOverInterface() {
    // A quick tap may already have closed what it landed on.
    if (wasPressCaught && (WasPressed(Key::MouseLeft) || WasReleased(Key::MouseLeft))) return true;
    return Canvas::HitTest(Canvas::Survey(), pointer) != nullptr;
}

void Input::MovePointer(Vec2 position) {
    pointer = position;
    Guarded([] { Pointer::Move(pointer); });
}

void Input::Press(Key key) {
    if (key == Key::None) return;
    // Comes before the held check, so a field also gets auto-repeats. The key's record stays
    // untouched, and its later Release then does nothing.
    if (const Ref<InputField> field = InputField::Focused(); field && IsForTyping(key)) {
        return Guarded([&] { field->OnKey(key, IsShiftHeld(), IsControlHeld()); });
    }
    // An auto-repeat ends here, so pressedFrame keeps the first press.
    if (std::exchange(StateOf(key).isHeld, true)) return;
    StateOf(key).pressedFrame = NextFrameNumber();
    if (key == Key::MouseLeft) Guarded([] { wasPressCaught = Pointer::Down(pointer); });
}

void Input::Release(Key key) {
    if (!std::exchange(StateOf(key).isHeld, false)) return;
    StateOf(key).releasedFrame = NextFrameNumber();
    if (key == Key::MouseLeft) Guarded([] { Pointer::Up(pointer); });
}

void Input::TurnWheel(Vec2 notches) {
    Guarded([&] { Pointer::Wheel(pointer, notches); });
}

void Input::TypeText(std::string_view text) {
    if (const Ref<InputField> field = InputField::Focused()) Guarded([&] { field->Type(text); });
}

void Input::ComposeText(std::string_view text) {
    if (const Ref<InputField> field = InputField::Focused()) Guarded([&] { field->Compose(text); });
}

void Input::Reset() {
    // The frame numbers go too, so game code sees no release.
    keys = {};
    Guarded(Pointer::Cancel);
}

}  // namespace engine
