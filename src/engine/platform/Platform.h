// What the game asks of the device. Everything here also works without a window, where it touches nothing outside
// the process: the clipboard is then a private one and no browser opens.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace engine {

class Platform {
public:
    // The built assets: beside the program, or in ../share/gourdbound once installed. Throws if they are in neither.
    static std::filesystem::path AssetFolder();
    // Where the player's files live: the user's own folder unless another was set. It is made if need be.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    static bool VSync();
    static void SetVSync(bool enabled);
    // The cap that applies without vertical sync; 0 or less is the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void SetNeverSleep(bool neverSleep);
    static bool IsCursorLocked();
    static void SetCursorLocked(bool locked);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    // Turns on typing and the input method, whose candidates appear by this screen rectangle.
    static void StartTextInput(const Rect& field);
    static void StopTextInput();

    // Refuses anything but a plain http or https address.
    static bool OpenUrl(const std::string& url);

    // Ends the game after this frame.
    static void Quit();
    static bool IsQuitRequested();
    // Fires once while the world is still whole: after Quit, the window's close button, SIGTERM or SIGINT.
    static Event<>& Quitting();
    // Fires when the window is minimised or the app is sent to the background.
    static Event<>& EnteredBackground();
    // From then until the window is restored or the app comes back to the front, the game stands still as a suspended
    // app does: the application runs no frames, and the time spent away is none of the game's.
    static bool IsInBackground();
    // What the window tells. Tools call it to play a player who leaves the game and comes back to it.
    static void SetInBackground(bool inBackground);

private:
    friend class Application;

    // Called as an Application begins and ends; forgets any request to quit, and that the game was in the background.
    static void Attach(bool hasWindow);
};

}  // namespace engine
