// The running program: the World, the window and the loop that joins them. The game calls Run; tools make a headless
// one, step it on virtual time and draw only when they want a picture.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Display;
class World;

class Application {
public:
    // What Run logs when the window first shows something.
    static constexpr const char* FirstPictureNote = "the first picture is shown";
    // However many new pictures the screens show, no more frames than this in a row wait for them.
    static constexpr int MostFramesHeld = 3;

    struct Options {
        std::string title;
        std::string icon;  // a sprite's path
        int width = 1280, height = 720;
        bool headless = false;              // no window and no sound
        std::filesystem::path dataFolder;   // empty for the user's own
        std::filesystem::path assetFolder;  // empty for Platform::AssetFolder()
    };

    // Of the last step and the last drawing.
    struct Statistics {
        int drawCalls = 0, triangles = 0;
        float ownTexturePixels = 0;  // those of the pictures too large to share a texture
        bool isHeld = false;         // the list was not drawn, as some of its new pictures load with the next
        double stepSeconds = 0;      // game logic
        double buildSeconds = 0;     // layout and building the draw list
        double renderSeconds = 0;    // the graphics driver
    };

    // The part of the start that failed, each one that the player or a packager can mend.
    enum class Fault { Assets, Font, DataFolder, Display };
    // A one-line message that names the cause.
    class StartError : public std::runtime_error {
    public:
        StartError(Fault fault, const std::string& line) : std::runtime_error(line), fault(fault) {}
        Fault fault;
    };

    // Registers the engine's components, and has writes past a limit on file sizes fail instead of ending the program.
    // Throws a StartError if the assets, font, data folder or display are missing.
    explicit Application(Options options);
    // Fires Platform::Quitting, then destroys the world.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Steps and draws in real time until the game is asked to quit.
    void Run();
    // Delivers the window's events and runs one frame, without drawing. While the game is in the background it runs
    // none, whatever the seconds.
    void Step(float seconds);
    // The game's own share of drawing: lays the interface out, loads what is new (a frame's worth, unless the whole
    // list is needed) and lists the triangles.
    void BuildDrawList(bool isWholeNeeded = false);
    // When a drawn picture is shown. Later leaves it to be shown once the next frame has been worked out, just before
    // that one is drawn, so that a software driver's threads draw it while the game works: more frames a second, for
    // a frame's work more between a step and its picture.
    enum class Showing { AtOnce, Later };

    // Draws the world and then the canvases, and shows them if there is a window. A frame whose new pictures have
    // not all loaded is held back, and the one before stays in sight.
    void Draw(Showing showing = Showing::AtOnce);
    // Draws into a PNG file. Throws if it cannot be written.
    void Screenshot(const std::filesystem::path& file);

    const Statistics& Stats() const { return statistics; }

private:
    // Hands the window's events to the game, waiting up to `wait` for the first if none has come.
    void DeliverEvents(std::chrono::milliseconds wait);
    Display& OpenDisplay();
    void Paint(bool isWholeNeeded = false);

    Options options;
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    Statistics statistics;
};

}  // namespace engine
