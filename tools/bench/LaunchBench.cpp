// The shipped program as the player starts it, beside an empty SDL window of the same size.
#include <benchmark/benchmark.h>

#include "bench/support/Measures.h"
#include "bench/support/VirtualDisplay.h"
#include "common/ScratchFolder.h"
#include "engine/platform/Application.h"

namespace {

double TimeUntilPrinted(const std::vector<std::string>& command, std::string_view note) {
    std::optional<Child> program;
    return MillisecondsSpent([&] { program.emplace(command).AwaitLine(note); });
}

// The two take turns, so that both meet the same load. The ratio should stay under 2.
void LaunchToFirstPicture(benchmark::State& state) {
    const VirtualDisplay display;
    const ScratchFolder data;
    std::vector<double> empty, game;
    for (auto _ : state) {
        empty.push_back(TimeUntilPrinted({Child::Sibling("empty-window"), "1280", "720"}, "shown"));
        game.push_back(TimeUntilPrinted({Child::Sibling("gourdbound"), "--verbose", "--data-dir", data.path},
                                        engine::Application::FirstPictureNote));
        state.SetIterationTime(game.back() / 1000);
    }
    state.counters["empty_window_ms"] = Median(empty);
    state.counters["times_empty_window"] = Median(game) / Median(empty);
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

}  // namespace
