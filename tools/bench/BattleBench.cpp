// How fast a battle runs when nothing is drawn.
#include <benchmark/benchmark.h>

#include "battlesim/ScreenlessBattle.h"
#include "data/monster/SaveEntity.h"
#include "frame/GameSystem.h"

namespace {

constexpr int TeamLevel = 50;
constexpr float TimeLimit = 1800;

SaveEntityList Team(std::initializer_list<const char*> species) {
    SaveEntityList team;
    for (const char* id : species) team.push_back(SaveEntity::New(id, TeamLevel));
    return team;
}

// Two full teams that the computer plays at normal speed and 60 frames a second, from loading the scene to the
// outcome. The counter is the seconds of play that pass in one second, and should stay above 200.
void BattleWithoutDrawing(benchmark::State& state) {
    std::uint64_t seed = 0;
    double secondsPlayed = 0;
    for (auto _ : state) {
        ScreenlessBattle battle(++seed);
        SaveEntityList teamA = Team({"毛毛虫", "萝卜兔", "熊小子", "战小飞", "苏苏"});
        battle.StartArena(std::move(teamA), Team({"战小龙", "机械暴龙", "哈基咪", "蝎小针", "玫玫"}), true);
        if (battle.RunToOutcome(TimeLimit) == GameStateType::None) state.SkipWithError("the battle did not end");
        secondsPlayed += GameSystem::GameVSIndex() / GameSystem::GameVSFramesPerSecond;
    }
    state.counters["times_real_time"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}
BENCHMARK(BattleWithoutDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
