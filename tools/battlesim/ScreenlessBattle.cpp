/*
 * Runs the game's own systems without a window and moves them on in fixed steps. The constructor
 * brings the application, the records and the GameSystem up once; a Start operation then writes
 * what the battle needs into the global caches and loads the scene, and the Run operations step
 * it. Nearly all of this state is global, so the destructor has to put it back before the next
 * battle is built.
 */
#include "battlesim/ScreenlessBattle.h"

#include "app/Game.h"
#include "app/Systems.h"
#include "battle/fighter/EnemySystem.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/save/ESaveSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"

using engine::Log;

namespace {

// Any fixed date keeps the daily reset out of the result.
constexpr std::int64_t Calendar = 1'750'000'000;

// Has static lifetime, so the pointer given to FrameHost stays valid for as long as a battle uses
// it.
class ScreenlessHost : public GameHost {
    void CreateScreens(GameSystem&) override {}
} host;

}  // namespace

// `folder` is declared before `application`, so its path is there when the application is built,
// and it is destroyed after it.
ScreenlessBattle::ScreenlessBattle(std::uint64_t seed, const std::filesystem::path& assets)
    : application({.headless = true, .dataFolder = folder.path, .assetFolder = assets}) {
    // The sink holds `this`, so it must be taken out again before the object is gone. Info lines
    // are dropped.
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) (level == Log::Level::Warning ? Warnings : Errors).emplace_back(line);
    });
    engine::Time::SetCalendar(Calendar);
    // Seeded before the records are loaded and the first step is made, so draws made there follow
    // from the seed too.
    Mathc::Seed(seed);
    Game::RegisterComponents();
    FrameHost::Connect(&host);
    GlobalCache::Reset();
    DataSystem::Load();

    Node::Create("GameSystem")->Add<GameSystem>();
    Step();
    GlobalCache::Data().Init();
    GlobalCache::Data().IsInit = true;
}

ScreenlessBattle::~ScreenlessBattle() {
    // The members are destroyed after this body, so the application still exists while the global
    // state is reset.
    GlobalCache::Reset();
    SceneSystem::Type = SceneType::UI;
    FrameHost::Connect(nullptr);
    engine::Time::SetCalendar(std::nullopt);
    Log::SetSink(previousSink);
}

void ScreenlessBattle::SetParty(const SaveEntityList& party) {
    for (const SaveEntityPtr& monster : party) GlobalCache::Data().AddEntity(monster);
}

void ScreenlessBattle::StartStage(const std::string& map, const std::string& stage) {
    GlobalCache::Level() = map;
    GlobalCache::LevelNodeCombat() = stage;
    Start(DataSystem::GetMap(map)->GetNodeAll(stage)->Type);
}

void ScreenlessBattle::StartArena(SaveEntityList teamA, SaveEntityList teamB, bool isAuto) {
    GlobalCache::Pvp_TeamA = std::move(teamA);
    GlobalCache::Pvp_TeamB = std::move(teamB);
    GlobalCache::Pvp_IsAuto = isAuto;
    Start(LevelType::Pvp);
}

void ScreenlessBattle::StartRealm(const std::string& realm, const std::string& option) {
    GlobalCacheSceretData& run = GlobalCache::DataSceret;
    run.NewGame(realm, 0);
    // The chosen battle is left as the run's only option.
    run.Options = {run.Data->GetItem(option)};
    Start(LevelType::Secret);
}

void ScreenlessBattle::StartEmpty() {
    // The scene is loaded and makes its first step as a Tip level; the kind becomes Combat only
    // after Start has returned.
    Start(LevelType::Tip);
    GlobalCache::LevelType() = LevelType::Combat;
}

// As a scene change would, but without the loading scene.
void ScreenlessBattle::Start(LevelType kind) {
    Errors.clear();
    // With no file to load, the caller's monsters stay the very ones that fight.
    ESaveSystem::Reset();
    // The kind of level and of scene are set before the scene is loaded, so they are in place at
    // its first step.
    GlobalCache::LevelType() = kind;
    SceneSystem::Type = SceneType::Combat;
    GameSystem::Instance()->Recycle();
    engine::World::LoadScene(SceneSystem::BattleScene);
    Step();
    GameSystem::Instance()->Inited();
    // The speed is global and could be left over from an earlier battle. A caller that wants
    // another one sets it after starting.
    GameSystem::SetGameSpeed(1);
}

void ScreenlessBattle::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool ScreenlessBattle::RunUntil(const std::function<bool()>& isDone, float limit) {
    // Rounded because 1/60 has no exact float value, and cutting off could lose a frame: 900
    // seconds are 54000 frames. With a limit of 0 the condition is still asked once, and true is
    // returned if it holds.
    for (long frames = std::lround(limit / FrameSeconds); !isDone(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

GameStateType ScreenlessBattle::RunToOutcome(float limit) {
    RunUntil([] { return Outcome() != GameStateType::None; }, limit);
    // Asked again rather than taken from RunUntil, so running out of time gives None.
    return Outcome();
}

GameStateType ScreenlessBattle::Outcome() {
    // As on screen, a battle does not end in the middle of a level-up.
    return GameSystem::IscGameStart ? EnemySystem::StateGameOver() : GameStateType::None;
}
