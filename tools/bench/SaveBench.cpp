// What a save takes from the frame in which it is asked for; the rest happens on the writer's thread.
#include <benchmark/benchmark.h>

#include "bench/support/LateGame.h"
#include "bench/support/Measures.h"
#include "data/GlobalCache.h"
#include "data/save/ESaveSystem.h"

namespace {

// With 325 monsters it should stay under 2 ms.
void SaveOnMainThread(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        const double cost = MillisecondsSpent([&] {
            GlobalCache::Save();
            game.Step();
        });
        state.SetIterationTime(cost / 1000);
        if (!ESaveSystem::Drain()) state.SkipWithError("the save was not written");
    }
}
BENCHMARK(SaveOnMainThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

}  // namespace
