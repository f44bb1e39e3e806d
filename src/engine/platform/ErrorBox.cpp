/*
 * Shows a message, a fainter detail and a button in a small SDL window, and waits until the player
 * dismisses it. ShowErrorBox starts SDL's video, ShowInGameFont opens the font and runs a Box, and
 * if that fails SDL's simple message box takes over. Whatever is started is ended in reverse: the
 * box and font go before SDL_ttf, and SDL_ttf before the video.
 */
#include "engine/platform/ErrorBox.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <exception>
#include <string_view>

#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

using TtfFont = SdlPointer<TTF_Font, TTF_CloseFont>;

// In pixels.
constexpr int BoxWidth = 600, Margin = 32, Gap = 18;
constexpr int MessageSize = 22, DetailSize = 15;
constexpr int ButtonWidth = 120, ButtonHeight = 44, ButtonTextSize = 20;

constexpr SDL_Color Paper{250, 245, 232, 255}, Ink{58, 42, 32, 255}, Faint{128, 112, 100, 255};
constexpr SDL_Color ButtonFill{176, 72, 44, 255}, ButtonInk{255, 250, 240, 255};
constexpr const char* ButtonLabel = "确定";

class Box {
public:
    // The texts are rendered before the window is made, because its height depends on how many
    // lines they wrap to. The one font is resized between renderings, which leaves the finished
    // surfaces as they are.
    Box(const std::string& title, TTF_Font& font, const std::string& message, const std::string& detail) {
        constexpr int width = BoxWidth - 2 * Margin;
        TTF_SetFontSize(&font, MessageSize);
        messageLines.reset(TTF_RenderUTF8_Blended_Wrapped(&font, message.c_str(), Ink, width));
        TTF_SetFontSize(&font, DetailSize);
        detailLines.reset(TTF_RenderUTF8_Blended_Wrapped(&font, detail.c_str(), Faint, width));
        TTF_SetFontSize(&font, ButtonTextSize);
        buttonLabel.reset(TTF_RenderUTF8_Blended(&font, ButtonLabel, ButtonInk));
        if (!messageLines || !detailLines || !buttonLabel) throw SdlError("cannot lay out the message");

        // With a message 30 high and a detail 40 high, this is 32 + 30 + 18 + 40 + 36 + 44 + 32 =
        // 232. The button then starts at 232 - 32 - 44 = 156, which is 36 below the end of the
        // detail at 120.
        const int height = Margin + messageLines->h + Gap + detailLines->h + 2 * Gap + ButtonHeight + Margin;
        button = {BoxWidth - Margin - ButtonWidth, height - Margin - ButtonHeight, ButtonWidth, ButtonHeight};
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, BoxWidth, height,
                                      SDL_WINDOW_SHOWN));
        if (!window) throw SdlError("cannot open a window");
    }

    // Until a click on the button, Return, Space, Escape, the window's close button or a signal to stop.
    void Wait() {
        Draw();
        SDL_RaiseWindow(window.get());
        // A failure of SDL_WaitEvent ends the wait too, rather than trapping the player in a box
        // that hears nothing.
        for (SDL_Event event; SDL_WaitEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT: return;
                case SDL_KEYDOWN:
                    if (IsClosingKey(event.key.keysym.sym)) return;
                    break;
                case SDL_MOUSEBUTTONUP: {
                    const SDL_Point point{event.button.x, event.button.y};
                    // The release counts, not the press, so a player who slides off the button
                    // before letting go keeps the box open.
                    if (event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&point, &button)) return;
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
                    // Other window events, such as being uncovered, may have cost the window its
                    // contents, so they are painted again.
                    Draw();
                    break;
                default: break;
            }
        }
    }

private:
    static bool IsClosingKey(SDL_Keycode key) {
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }

    static void Fill(SDL_Surface& target, const SDL_Rect& area, SDL_Color color) {
        SDL_FillRect(&target, &area, SDL_MapRGB(target.format, color.r, color.g, color.b));
    }

    // The window's surface is made anew whenever the window changes, so it is asked for at every drawing.
    void Draw() {
        SDL_Surface* target = SDL_GetWindowSurface(window.get());
        // Nothing is lost by skipping a drawing: the next window event tries again.
        if (!target) return;
        Fill(*target, {0, 0, target->w, target->h}, Paper);
        SDL_Rect place{Margin, Margin, 0, 0};
        SDL_BlitSurface(messageLines.get(), nullptr, target, &place);
        // SDL_BlitSurface writes the area it really covered back into `place`, so the position is
        // set afresh for each blit.
        place = {Margin, Margin + messageLines->h + Gap, 0, 0};
        SDL_BlitSurface(detailLines.get(), nullptr, target, &place);
        Fill(*target, button, ButtonFill);
        place = {button.x + (button.w - buttonLabel->w) / 2, button.y + (button.h - buttonLabel->h) / 2, 0, 0};
        SDL_BlitSurface(buttonLabel.get(), nullptr, target, &place);
        SDL_UpdateWindowSurface(window.get());
    }

    Surface messageLines, detailLines, buttonLabel;
    // Used for both painting and the click test. The window does not ask for high density, so
    // mouse positions and surface pixels share one scale.
    SDL_Rect button{};
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
};

bool CanShowWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

// False if the box could not be drawn in the game's font, as when the assets are what is missing.
bool ShowInGameFont(const std::string& title, const std::string& message, const std::string& detail) {
    if (TTF_Init() != 0) return false;
    bool isShown = true;
    // The font and the box must be gone before TTF_Quit, and the end of this block sees to that
    // even when something throws. A missing asset folder is caught here as well.
    try {
        const TtfFont font(TTF_OpenFont((Platform::AssetFolder() / Font::File).c_str(), MessageSize));
        if (!font) throw SdlError("cannot read the font");
        Box(title, *font, message, detail).Wait();
    } catch (const std::exception&) {
        isShown = false;
    }
    TTF_Quit();
    return isShown;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message, const std::string& detail) {
    // Without either, SDL would try drivers that show nothing, and one of them would complain on stderr.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The window system's libraries, like the driver, keep what they allocate and are unloaded before the end.
    const DriverAllocations driver;
    // SDL counts the starts of a subsystem, so the matching quit below leaves video running if
    // someone else had started it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (CanShowWindows() && !ShowInGameFont(title, message, detail)) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), detail.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
