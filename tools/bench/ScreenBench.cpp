// How long the player waits for a form or a scene that is shown for the first time, pictures and glyphs included.
#include <benchmark/benchmark.h>

#include "bench/support/LateGame.h"
#include "bench/support/Measures.h"
#include "data/player/PlayerSystem.h"
#include "frame/SceneSystem.h"

namespace {

constexpr int Repeats = 3;

// Reached from the main menu by these taps, of which the last is timed. Each should stay under 16 ms.
void OpenForm(benchmark::State& state, const std::vector<std::string>& taps) {
    for (auto _ : state) {
        LateGame game;
        double last = 0;
        for (const std::string& target : taps) last = game.TimeTap(target);
        state.SetIterationTime(last / 1000);
    }
}

const bool areFormsRegistered = [] {
    const std::pair<std::string, std::vector<std::string>> forms[] = {
        {"Party", {"\"队伍\""}},   {"FullBox", {"\"仓库\""}}, {"Book", {"\"图鉴\""}},
        {"Credits", {"\"制作\""}}, {"Help", {"\"帮助\""}},    {"Node", {"UIStartGameControl.Button"}},
    };
    for (const auto& [name, taps] : forms) {
        benchmark::RegisterBenchmark(("OpenForm/" + name).c_str(), OpenForm, taps)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(Repeats);
    }
    return true;
}();

// All the work of the frames that the change takes, and of the new scene's first moments.
double TimeSceneChange(LateGame& game, const std::function<void()>& request) {
    constexpr int frames = 20;
    double total = game.DrawFrame(request).ownMilliseconds;
    for (int frame = 1; frame < frames; ++frame) total += game.DrawFrame().ownMilliseconds;
    return total;
}

// Both should stay under 100 ms.
void ChangeScene(benchmark::State& state) {
    std::vector<double> toBattle, back;
    for (auto _ : state) {
        LateGame game;
        toBattle.push_back(TimeSceneChange(game, LateGame::RequestBattle));
        game.WaitFor(PlayerSystem::IsLocal, LateGame::DefaultPatience);
        back.push_back(TimeSceneChange(game, [] { SceneSystem::LoadScene(SceneSystem::ScreenScene, SceneType::UI); }));
        state.SetIterationTime(std::max(toBattle.back(), back.back()) / 1000);
    }
    state.counters["to_battle_ms"] = Median(toBattle);
    state.counters["back_ms"] = Median(back);
}
BENCHMARK(ChangeScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Repeats);

}  // namespace
