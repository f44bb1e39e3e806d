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

    // Lists the world and then the canvases.
    const DrawList& Build();
    const TextureCache& Textures() const { return textures; }
    // Draws the list that was built last.
    void Render();
    // Between Render and Present.
    Bitmap ReadPixels() const;
    void Present();

private:
    class Video {
    public:
        explicit Video(bool headless);
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void RenderBatch(const DrawList::Batch& batch, int vertexEnd, int indexEnd);

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    TextureCache textures;
    DrawList list;
    WorldPainter painter;
    std::optional<bool> hasVSync;
};

}  // namespace engine
