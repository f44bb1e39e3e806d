// What the game costs while nothing happens in it: the frame cap should sleep between frames rather than spin, and a
// window that is out of sight should draw nothing.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/support/Child.h"
#include "bench/support/Measures.h"
#include "bench/support/VirtualDisplay.h"
#include "common/ScratchFolder.h"
#include "engine/platform/Application.h"

namespace {

constexpr auto Settling = std::chrono::seconds(3), Measured = std::chrono::seconds(5);

struct Share {
    double process, mainThread;  // of one processor, over the measured time
};

Share MeasureShare(const Child& game) {
    const double process = CpuSeconds(game.Id()), mainThread = CpuSeconds(game.Id(), game.Id());
    std::this_thread::sleep_for(Measured);
    const double seconds = std::chrono::duration<double>(Measured).count();
    return {(CpuSeconds(game.Id()) - process) / seconds, (CpuSeconds(game.Id(), game.Id()) - mainThread) / seconds};
}

// At the main menu, in sight and then hidden as minimising it would. A spinning frame cap would keep the main thread
// near a whole processor; the hidden window should cost next to nothing.
void IdleWindow(benchmark::State& state) {
    const VirtualDisplay display;
    for (auto _ : state) {
        const ScratchFolder data;
        Child game({Child::Sibling("gourdbound"), "--verbose", "--size", "1920x1080", "--data-dir", data.path});
        game.AwaitLine(engine::Application::FirstPictureNote);
        std::this_thread::sleep_for(Settling);
        const Share shown = MeasureShare(game);
        if (std::system(fmt::format("xdotool windowunmap $(xdotool search --sync --onlyvisible --pid {})", game.Id())
                            .c_str()) != 0) {
            state.SkipWithError("cannot hide the window");
            break;
        }
        std::this_thread::sleep_for(Settling);
        const Share hidden = MeasureShare(game);
        state.counters["shown_main_thread_share"] = shown.mainThread;
        state.counters["shown_process_share"] = shown.process;
        state.counters["hidden_process_share"] = hidden.process;
    }
}
BENCHMARK(IdleWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
