// What a frame costs in a battle far busier than the rules ever make one.
#include <benchmark/benchmark.h>

#include "battle/bullets/BulletSystem.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "bench/support/LateGame.h"
#include "bench/support/Measures.h"
#include "bench/support/VirtualDisplay.h"
#include "data/DataSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/GameSystem.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr int Bullets = 200, GameSpeed = 4;
constexpr int WarmingFrames = 120, MeasuredFrames = 1000;
constexpr int FoeLevel = 50;

// Five enemies and 200 bullets at speed 4. Nobody falls, and each bullet that ends is replaced by one fired in a
// random direction, so hits, trails and floating numbers all take part.
class CrowdedBattle {
public:
    explicit CrowdedBattle(bool hasWindow) : game(hasWindow) {
        LateGame::RequestBattle();
        game.WaitFor(PlayerSystem::IsLocal, LateGame::DefaultPatience);
        for (const Ref<EntityBase>& wild : EnemySystem::GetEntitys(EntityTeamType::TeamA)) wild->OrderExit();
        Vec2 place{1, -4};
        for (const char* species : {"战小龙", "机械暴龙", "哈基咪", "蝎小针", "玫玫"}) {
            EnemySystem::CreateEnemy(SaveEntity::New(species, FoeLevel), place += Vec2{1.5f, 1});
        }
        for (const Ref<EntityBase>& fighter : EnemySystem::GetEntities()) fighter->Save->BossHP = 1000;
        GameSystem::SetGameSpeed(GameSpeed);
        for (int frame = 0; frame < WarmingFrames; ++frame) DrawFrame();
    }

    // Each frame comes late, and is shown as the game shows such a frame: once the next has been worked out.
    LateGame::Frame DrawFrame() {
        return game.DrawFrame([this] { TopUp(); }, engine::Application::Showing::Later);
    }

private:
    void TopUp() {
        const EnemySystem::Entities fighters = EnemySystem::GetEntities();
        for (const Ref<EntityBase>& fighter : fighters) fighter->Save->HPNow = fighter->Save->HP();
        for (int missing = Bullets - BulletSystem::BulletCount(); missing > 0; --missing, ++shots) {
            const Ref<EntityBase>& shooter = fighters[shots % fighters.size()];
            const Ref<EntityBase> target = EnemySystem::GetEnemy(*shooter);
            const DataSkill& skill = *DataSystem::GetSkill(Skills[shots % Skills.size()]);
            CombatSystem::OrderAttack(shooter, skill, target, shooter->Position(), target->Position(),
                                      Mathc::Random(180.0f));
        }
    }

    static constexpr std::array Skills{"火星子", "水弹", "飞叶", "狐火", "连珠泡"};

    LateGame game;
    size_t shots = 0;
};

// The 99th percentile should stay under 2 ms, and the draw calls under 100.
void CrowdedFrame(benchmark::State& state) {
    CrowdedBattle battle(false);
    std::vector<double> costs, builds, steps;
    int drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        const LateGame::Frame frame = battle.DrawFrame();
        state.SetIterationTime(frame.ownMilliseconds / 1000);
        costs.push_back(frame.ownMilliseconds);
        builds.push_back(frame.buildMilliseconds);
        steps.push_back(frame.ownMilliseconds - frame.buildMilliseconds);
        drawCalls = std::max(drawCalls, frame.drawCalls);
        triangles = std::max(triangles, frame.triangles);
    }
    state.counters["p99_ms"] = Percentile(costs, 0.99);
    state.counters["draw_list_median_ms"] = Median(builds);
    state.counters["step_median_ms"] = Median(steps);
    state.counters["step_p99_ms"] = Percentile(steps, 0.99);
    state.counters["most_draw_calls"] = drawCalls;
    state.counters["most_triangles"] = triangles;
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(MeasuredFrames);

// Without the frame cap; it should reach 60.
void CrowdedWindow(benchmark::State& state) {
    const VirtualDisplay display;
    CrowdedBattle battle(true);
    for (auto _ : state) battle.DrawFrame();
    state.counters["frames_a_second"] = benchmark::Counter(MeasuredFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(CrowdedWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MeasuredFrames);

}  // namespace
