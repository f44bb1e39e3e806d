/*
 * Opens an SDL window and renderer and turns the game's draw lists into pictures there. A frame
 * passes through Build, which lists the shapes and loads their textures, then Render, which hands
 * the batches to SDL in list order, then Present, which shows the result or marks it as left for
 * later. ShowLeftPicture shows a picture left this way, and Render calls it before drawing
 * anything new. Video, window, renderer and textures are made in that order, each needing the one
 * before.
 */
#include "engine/platform/Display.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 640, SmallestHeight = 360;
constexpr int UsualRefreshRate = 60;
constexpr int LargeBlock = 2 << 20;  // bytes

// A software driver keeps every texture in ordinary memory. Left to itself, the allocator takes the first large
// texture that is freed as a sign to serve blocks of that size from its heap, where freed textures stay resident.
void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
    // Setting the threshold by hand also stops glibc from raising it as large blocks are freed.
    // From 2 × 1,048,576 = 2,097,152 bytes up, a new block then gets a mapping of its own, which
    // goes back to the system on free.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

void SetIcon(SDL_Window& window, const std::string& sprite) {
    if (!Resources::FindSprite(sprite)) return;
    const Bitmap icon = PictureFile(Resources::FileOf(sprite, PictureFile::Extension)).Read(0).Straightened();
    SDL_SetWindowIcon(&window, SurfaceOver(icon.pixels.data(), icon.width, icon.height).get());
}

SDL_Window* OpenWindow(const Application::Options& options) {
    const DriverAllocations driver;
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // Shapes are painted in order and never tested for depth, and a depth buffer would cost as much memory as the
    // screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL now spares the renderer from making the window a second time.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) throw SdlError("cannot open a window");
    if (options.headless) return window;
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    Guarded([&] { SetIcon(*window, options.icon); });
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window& window) {
    const DriverAllocations driver;
    // -1 takes the first driver that works. No flags are asked for, since ShowLeftPicture sets
    // vertical sync and can change it while the game runs.
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, 0);
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

// SDL hands its commands to the driver only when it must, and a software driver's threads begin to draw only when
// those are flushed, which presenting does at the latest.
using DriverFlush = void (*)();
DriverFlush FlushOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const std::string_view name = info.name ? info.name : "";
    if (!name.starts_with("opengl")) return nullptr;
    return reinterpret_cast<DriverFlush>(SDL_GL_GetProcAddress("glFlush"));
}

// Left to itself, SDL falls back on drivers that show nothing. An empty choice is no choice.
bool ShowsNothing() {
    // SDL's video must be running by now: the driver's name is null before that, and a string_view
    // cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(chosen && *chosen);
}

}  // namespace

Display::Video::Video(bool headless) {
    GiveBackLargeBlocks();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (headless) {
        // The override outranks an SDL_VIDEODRIVER in the environment, to which a plain hint would
        // give way. SDL_Init chooses the driver, so this must come before it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const DriverAllocations driver;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display");
    if (ShowsNothing()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers");
    }
    SDL_StopTextInput();
}

Display::Display(const Application::Options& options)
    : video(options.headless),
      window(OpenWindow(options)),
      renderer(OpenRenderer(*window)),
      textures(*renderer),
      list(textures),
      flush(FlushOf(*renderer)) {}

Vec2 Display::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Display::PointSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

const DrawList& Display::Build(bool isWholeNeeded) {
    list.Begin(Screen::Size());
    Guarded([this] { painter.Paint(list); });
    Guarded([this] { Canvas::DrawAll(list); });
    const bool isFirst = !std::exchange(hasBuilt, true);
    // framesHeld counts the lists in a row that were not whole. With a limit of 3, three such
    // lists bring it to 3, and the fourth is loaded in full.
    isWhole = textures.Finish(isWholeNeeded || isFirst || framesHeld >= Application::MostFramesHeld);
    framesHeld = isWhole ? 0 : framesHeld + 1;
    return list;
}

void Display::Render() {
    const DriverAllocations driver;
    // The renderer still holds the picture that was left, and clearing would wipe it before it was
    // shown.
    ShowLeftPicture();
    const Ref<Camera> camera = Camera::Main();
    const Color background = (camera ? camera->Background() : Color::Black()) * 255;
    SDL_SetRenderDrawColor(renderer.get(), std::lround(background.r), std::lround(background.g),
                           std::lround(background.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const auto& batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const bool isLast = i + 1 == batches.size();
        // A batch knows where it starts but not where it ends: the next batch's start, or the end
        // of the list, tells that. With starts at vertices 0, 40 and 100 of 130, the ends are 40,
        // 100 and 130.
        RenderBatch(batches[i], isLast ? std::ssize(list.Vertices()) : batches[i + 1].firstVertex,
                    isLast ? std::ssize(list.Indices()) : batches[i + 1].firstIndex);
        // A backdrop is quickly drawn, and the driver draws it while it is handed the rest.
        if (batches[i].isSolid && !isLast) Flush();
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    Flush();
}

void Display::Flush() {
    SDL_RenderFlush(renderer.get());
    if (flush) flush();
}

void Display::RenderBatch(const DrawList::Batch& batch, int vertexEnd, int indexEnd) {
    // Rounding the edges rather than the size lets areas that share an edge meet without a gap.
    const glm::ivec2 min = glm::round(batch.clip.Min()), max = glm::round(batch.clip.Max());
    // Clips count up from the bottom of the screen, SDL down from the top. On a screen 1080 high,
    // a clip from 100 to 300 starts at 1080 - 300 = 780 and is 200 high.
    const SDL_Rect clip{min.x, static_cast<int>(Screen::Height()) - max.y, max.x - min.x, max.y - min.y};
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer.get(), &clip);

    auto vertices = std::span(list.Vertices()).first(vertexEnd).subspan(batch.firstVertex);
    std::vector<DrawList::Vertex> straight;
    if (!batch.texture->IsPremultiplied()) {
        straight.assign(vertices.begin(), vertices.end());
        for (DrawList::Vertex& vertex : straight) vertex.color = Bitmap::Straighten(vertex.color);
        vertices = straight;
    }
    // The cast below also needs the fields in SDL_Vertex's order: position, color, texture
    // coordinate.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    // SDL is given the vertices from firstVertex on, so the indices count from the batch's own
    // first vertex.
    SDL_RenderGeometry(renderer.get(), batch.texture->Prepare(batch.isSolid),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), std::ssize(vertices),
                       list.Indices().data() + batch.firstIndex, indexEnd - batch.firstIndex);
}

Bitmap Display::ReadPixels() const {
    const DriverAllocations driver;
    const glm::ivec2 size = PixelSize();
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), size.x * 4) != 0) {
        throw SdlError("cannot read the screen");
    }
    for (Bitmap::Pixel& pixel : picture.pixels) pixel[3] = 255;
    return picture;
}

void Display::Present(Application::Showing showing) {
    isPictureLeft = true;
    if (showing == Application::Showing::AtOnce) ShowLeftPicture();
}

void Display::ShowLeftPicture() {
    if (!std::exchange(isPictureLeft, false)) return;
    const DriverAllocations driver;
    // hasVSync is empty at first and so unlike either setting, which makes the first picture set
    // it. Later ones do so after a change.
    if (std::exchange(hasVSync, Platform::VSync()) != Platform::VSync()) SDL_RenderSetVSync(renderer.get(), *hasVSync);
    SDL_RenderPresent(renderer.get());
}

}  // namespace engine
