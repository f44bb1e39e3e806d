// The most memory that the game holds, beside an empty SDL window of the same size on the same screen.
#include <benchmark/benchmark.h>

#include "bench/support/Child.h"
#include "bench/support/VirtualDisplay.h"
#include "common/ScratchFolder.h"
#include "engine/platform/Application.h"

namespace {

// The game as it opens in a 1920x1080 window, and the bot's whole play-through, both without drawing and in such a
// window, where it draws what it sees twice a second of game time. Each should stay within 120 MB of the empty window.
void PeakMemory(benchmark::State& state) {
    const VirtualDisplay display;
    for (auto _ : state) {
        Child empty({Child::Sibling("empty-window"), "1920", "1080"});
        empty.AwaitLine("shown");
        const double emptyWindow = empty.PeakMegabytes();

        const ScratchFolder gameData;
        Child game({Child::Sibling("gourdbound"), "--verbose", "--size", "1920x1080", "--data-dir", gameData.path});
        game.AwaitLine(engine::Application::FirstPictureNote);
        const double window = game.PeakMegabytes();

        const ScratchFolder botData;
        const double playThrough = Child({Child::Sibling("bot"), "--data-dir", botData.path}).AwaitEndPeakMegabytes();
        const ScratchFolder windowData;
        const double windowPlayThrough =
            Child({Child::Sibling("bot"), "--window", "--data-dir", windowData.path}).AwaitEndPeakMegabytes();

        state.counters["empty_window_mb"] = emptyWindow;
        state.counters["window_over_empty_mb"] = window - emptyWindow;
        state.counters["play_through_mb"] = playThrough;
        state.counters["window_play_through_over_empty_mb"] = windowPlayThrough - emptyWindow;
    }
}
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
