/*
 * Keeps the game's settings and requests in one state for the whole process, and passes on to SDL
 * those that need a window when one is attached. Attach decides which of the two ways the other
 * methods go. Requests such as Quit are just recorded here, for the application to read.
 */
#include "engine/platform/Platform.h"

#include <utility>

#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* FolderName = "gourdbound";

// Attach resets the window, quit and background flags. The rest, such as the data folder and the
// frame rate, carries over from one Application to the next.
struct State {
    bool hasWindow = false;
    bool isQuitRequested = false;
    bool isInBackground = false;
    bool hasVSync = true;
    bool isCursorLocked = false;
    int targetFrameRate = 0;
    fs::path dataFolder;
    std::string clipboard;
    Event<> quitting, enteredBackground;
} state;

// Copies and frees a text that SDL allocated.
std::string Adopt(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

bool IsWebAddress(std::string_view url) {
    // Taking the character as unsigned lets the bytes of non-ASCII text pass, while spaces and
    // control characters are refused.
    const auto isPlain = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isPlain);
}

}  // namespace

fs::path Platform::AssetFolder() {
    const fs::path programFolder = Adopt(SDL_GetBasePath());
    const fs::path built = programFolder / "assets";
    // For a program in /usr/bin this is /usr/share/gourdbound/assets.
    const fs::path installed = (programFolder / "../share" / FolderName / "assets").lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("the asset folder is missing: looked for {} and {}", built.string(), installed.string()));
}

fs::path Platform::DataFolder() {
    if (state.dataFolder.empty()) state.dataFolder = Adopt(SDL_GetPrefPath(nullptr, FolderName));
    if (state.dataFolder.empty()) throw SdlError("there is no folder for the player's files");
    std::error_code failure;
    // Done at every call, so a folder given to SetDataFolder need not exist yet, and one deleted
    // meanwhile comes back.
    fs::create_directories(state.dataFolder, failure);
    if (failure) throw std::system_error(failure, "cannot make the data folder " + state.dataFolder.string());
    return state.dataFolder;
}

void Platform::SetDataFolder(fs::path folder) {
    state.dataFolder = std::move(folder);
}

bool Platform::VSync() {
    return state.hasVSync;
}

void Platform::SetVSync(bool enabled) {
    state.hasVSync = enabled;
}

int Platform::TargetFrameRate() {
    return state.targetFrameRate;
}

void Platform::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

void Platform::SetNeverSleep(bool neverSleep) {
    if (state.hasWindow) neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Platform::IsCursorLocked() {
    return state.isCursorLocked;
}

void Platform::SetCursorLocked(bool locked) {
    // The wish is recorded even without a window, but SDL hears of it just when it changes.
    if (std::exchange(state.isCursorLocked, locked) == locked || !state.hasWindow) return;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

std::string Platform::Clipboard() {
    return state.hasWindow ? Adopt(SDL_GetClipboardText()) : state.clipboard;
}

void Platform::SetClipboard(const std::string& text) {
    state.clipboard = text;
    if (state.hasWindow) SDL_SetClipboardText(text.c_str());
}

void Platform::StartTextInput(const Rect& field) {
    if (!state.hasWindow) return;
    glm::ivec2 points = Screen::Size();
    if (SDL_Window* window = SDL_GetKeyboardFocus()) SDL_GetWindowSize(window, &points.x, &points.y);
    // The field is in screen pixels from the bottom, while SDL wants window points from the top.
    // With a screen of 2560 by 1440 and a window of 1280 by 720 the scale is 0.5, so a field whose
    // top is at 400 lands at (1440 - 400) × 0.5 = 520. Without keyboard focus the scale stays 1.
    const Vec2 toPoints = Vec2(points) / Screen::Size();
    const glm::ivec2 topLeft = Vec2(field.x, Screen::Height() - field.Max().y) * toPoints;
    const glm::ivec2 size = field.Size() * toPoints;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Platform::StopTextInput() {
    if (state.hasWindow) SDL_StopTextInput();
}

bool Platform::OpenUrl(const std::string& url) {
    // Without a window a well-formed address still answers true, though nothing is opened.
    return IsWebAddress(url) && (!state.hasWindow || SDL_OpenURL(url.c_str()) == 0);
}

void Platform::Quit() {
    state.isQuitRequested = true;
}

bool Platform::IsQuitRequested() {
    return state.isQuitRequested;
}

Event<>& Platform::Quitting() {
    return state.quitting;
}

Event<>& Platform::EnteredBackground() {
    return state.enteredBackground;
}

bool Platform::IsInBackground() {
    return state.isInBackground;
}

void Platform::SetInBackground(bool inBackground) {
    // Fires on the step into the background, not on repeats or on the way back. The flag is
    // already set when the handlers run, so IsInBackground answers true to them.
    if (std::exchange(state.isInBackground, inBackground) != inBackground && inBackground) {
        state.enteredBackground.Invoke();
    }
}

void Platform::Attach(bool hasWindow) {
    state.hasWindow = hasWindow;
    state.isQuitRequested = false;
    state.isInBackground = false;
}

}  // namespace engine
