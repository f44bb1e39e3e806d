// The window, or a headless surface that draws the same pictures, with the renderer and its textures.
#pragma once

#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldPainter.h"

namespace engine {

class Display {
public:
    // Throws if there is no display.
    explicit Display(const Application::Options& options);

    Vec2 PixelSize() const;
    // Events are measured in points, which are larger than pixels on a dense screen.
    Vec2 PointSize() const;
    bool IsMinimised() const;
    int RefreshRate() const;

    // Lists the world and then the canvases, and loads what is new in them: a frame's worth, or all of it for the
    // first list, where `isWholeNeeded` and once Application::MostFramesHeld have been held in a row.
    const DrawList& Build(bool isWholeNeeded = false);
    // Whether every picture of the list built last has loaded. One that has not is better not drawn: the picture
    // before it stays a frame longer rather than a new screen showing with holes in it.
    bool IsWhole() const { return isWhole; }
    const TextureCache& Textures() const { return textures; }
    // Shows first the picture that Present left for later, then draws the list that was built last. The driver
    // begins at once, and goes on drawing while the caller works.
    void Render();
    // Between Render and Present.
    Bitmap ReadPixels() const;
    // Shows what Render drew, at once or just before the next Render.
    void Present(Application::Showing showing = Application::Showing::AtOnce);
    // Shows the picture that Present left for later, if there is one.
    void ShowLeftPicture();

private:
    class Video {
    public:
        explicit Video(bool headless);
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void RenderBatch(const DrawList::Batch& batch, int vertexEnd, int indexEnd);
    // Hands SDL's commands to the driver, whose threads begin to draw them.
    void Flush();

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    TextureCache textures;
    DrawList list;
    WorldPainter painter;
    std::optional<bool> hasVSync;
    void (*flush)() = nullptr;  // the driver's
    bool hasBuilt = false, isWhole = false, isPictureLeft = false;
    int framesHeld = 0;  // in a row
};

}  // namespace engine
