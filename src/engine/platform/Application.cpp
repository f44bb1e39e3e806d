#include "engine/platform/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Components.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Font.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// How long the loop sleeps at a time while the game is in the background. It wakes at once for an event, and within
// this for a quit that a signal asks for.
constexpr std::chrono::milliseconds BackgroundWait{250};
// A frame that begins more than this many frame periods after the one before is late.
constexpr double LateFrames = 1.25;
// After a late frame, frames go on being shown later for this long, so that a rate near the limit does not switch
// from one way of showing to the other and back, showing two pictures at once each time.
constexpr Duration LateShowingSpell{1.0};

template <class Work>
double SecondsSpent(Work work) {
    const auto start = Clock::now();
    work();
    return Duration(Clock::now() - start).count();
}

Clock::duration FramePeriod(const Display& display) {
    int rate = Platform::TargetFrameRate() > 0 ? Platform::TargetFrameRate() : display.RefreshRate();
    // Some drivers ignore vertical sync. A cap just above the display's rate holds those and never hinders the rest.
    if (Platform::VSync()) rate = display.RefreshRate() + 2;
    return std::chrono::duration_cast<Clock::duration>(Duration(1.0 / rate));
}

// Runs one part of the start, so that its failure tells which part it was.
template <class Work>
void Begin(Application::Fault fault, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw Application::StartError(fault, error.what());
    }
}

}  // namespace

Application::Application(Options chosen) : options(std::move(chosen)) {
    // Under a limit on file sizes, a write that passes it fails as on a full disk, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Begin(Fault::Assets,
          [this] { Resources::SetRoot(options.assetFolder.empty() ? Platform::AssetFolder() : options.assetFolder); });
    Begin(Fault::Font, [] { Font::Load(); });
    if (!options.dataFolder.empty()) Platform::SetDataFolder(options.dataFolder);
    // Better to stop now than to play on and lose every save.
    Begin(Fault::DataFolder, [] { Platform::DataFolder(); });
    RegisterEngineComponents();
    Begin(Fault::Display,
          [this] { Screen::Set(options.headless ? Vec2(options.width, options.height) : OpenDisplay().PixelSize()); });
    world = std::make_unique<World>();
    Platform::Attach(!options.headless);
}

Application::~Application() {
    Platform::Quitting().Invoke();
    world.reset();
    Mixer::Close();
    Platform::Attach(false);
}

void Application::Run() {
    // Opening the audio device is slow, so the first picture goes ahead of it.
    Step(0);
    Draw();
    Log::Info(FirstPictureNote);
    if (!options.headless) Mixer::Open();

    auto previous = Clock::now(), due = previous, showingLaterUntil = previous;
    while (!Platform::IsQuitRequested()) {
        if (Platform::IsInBackground()) {
            // Nothing runs meanwhile, and the frames go on afterwards as if the game had never been away.
            DeliverEvents(BackgroundWait);
            previous = due = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        // Only while frames come late anyway are they shown later.
        if (now - previous > FramePeriod(*display) * LateFrames)
            showingLaterUntil = now + std::chrono::duration_cast<Clock::duration>(LateShowingSpell);
        Step(static_cast<float>(Duration(now - std::exchange(previous, now)).count()));
        if (!display->IsMinimised()) Draw(now < showingLaterUntil ? Showing::Later : Showing::AtOnce);
        due = std::max(due + FramePeriod(*display), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Step(float seconds) {
    DeliverEvents({});
    if (Platform::IsInBackground()) return;
    statistics.stepSeconds = SecondsSpent([&] { world->Step(seconds); });
}

void Application::DeliverEvents(std::chrono::milliseconds wait) {
    if (options.headless) return std::this_thread::sleep_for(wait);
    Screen::Set(display->PixelSize());
    DeliverWindowEvents(Screen::Size() / display->PointSize(), wait);
}

void Application::Draw(Showing showing) {
    Paint();
    statistics.renderSeconds +=
        SecondsSpent([&] { statistics.isHeld ? display->ShowLeftPicture() : display->Present(showing); });
}

void Application::Screenshot(const std::filesystem::path& file) {
    Paint(true);
    display->ReadPixels().Save(file);
}

// A headless surface cannot change its size, so it is replaced when a tool changes the screen's.
Display& Application::OpenDisplay() {
    if (options.headless && Screen::Size() != Vec2(options.width, options.height)) {
        display.reset();
        options.width = static_cast<int>(Screen::Width());
        options.height = static_cast<int>(Screen::Height());
    }
    if (!display) display = std::make_unique<Display>(options);
    return *display;
}

void Application::BuildDrawList(bool isWholeNeeded) {
    Display& target = OpenDisplay();
    statistics.buildSeconds = SecondsSpent([&] {
        const DrawList& list = target.Build(isWholeNeeded);
        statistics.isHeld = !target.IsWhole();
        statistics.drawCalls = static_cast<int>(list.Batches().size());
        statistics.triangles = static_cast<int>(list.Indices().size() / 3);
        statistics.ownTexturePixels = target.Textures().LoadedOwnPixels();
    });
}

void Application::Paint(bool isWholeNeeded) {
    BuildDrawList(isWholeNeeded);
    statistics.renderSeconds = 0;
    if (!statistics.isHeld) statistics.renderSeconds = SecondsSpent([this] { display->Render(); });
}

}  // namespace engine
