/*
 * Translates SDL's queued events into calls on Input and Platform. DeliverWindowEvents drains the
 * queue and hands one event at a time to Deliver, which picks the call by the event's type and has
 * the functions above it turn keys, buttons and points into the engine's terms.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"

namespace engine {
namespace {

// Most keys bear SDL's own names.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: break;
    }
    // An enumerator cannot begin with a digit, so SDL's "5" is looked up as "Digit5". A name that
    // matches no enumerator becomes Key::None, which SetKey ignores.
    const std::string prefix = code >= SDLK_0 && code <= SDLK_9 ? "Digit" : "";
    return EnumFromName<Key>(prefix + SDL_GetKeyName(code)).value_or(Key::None);
}

Key ButtonOf(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? Key::MouseLeft : button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::None;
}

void SetKey(Key key, Uint8 state) {
    if (key != Key::None) state == SDL_PRESSED ? Input::Press(key) : Input::Release(key);
}

void MovePointer(Vec2 point, Vec2 pixelsPerPoint) {
    // The middle of the point is taken, then y is turned to count from the bottom. At 2 pixels per
    // point and a height of 1080, point (10, 20) gives pixel (21, 41) and so pointer (21, 1039).
    const Vec2 pixel = (point + 0.5f) * pixelsPerPoint;
    Input::MovePointer({pixel.x, Screen::Height() - pixel.y});
}

void Deliver(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Platform::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return Platform::SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return Platform::SetInBackground(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return Platform::SetInBackground(true);
                // A minimised window may come back maximised.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: return Platform::SetInBackground(false);
                // A window behind others plays on.
                case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Reset();
                default: return;
            }
        case SDL_MOUSEMOTION: return MovePointer({event.motion.x, event.motion.y}, pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves first, so that the press or release is handled at the place where
            // it happened.
            MovePointer({event.button.x, event.button.y}, pixelsPerPoint);
            return SetKey(ButtonOf(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return SetKey(KeyOf(event.key.keysym.sym), event.key.state);
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_TEXTEDITING: return Input::ComposeText(event.edit.text);
        default: return;
    }
}

}  // namespace

void DeliverWindowEvents(Vec2 pixelsPerPoint, std::chrono::milliseconds wait) {
    SDL_Event event;
    // The event that ends the wait has already left the queue, so it is delivered here, before the
    // rest are polled. A wait of zero only polls.
    if (wait.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())))
        Guarded([&] { Deliver(event, pixelsPerPoint); });
    while (SDL_PollEvent(&event)) Guarded([&] { Deliver(event, pixelsPerPoint); });
}

}  // namespace engine
