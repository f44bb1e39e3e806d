/*
 * Builds a game with a well-filled save and times single frames of it. The constructor fills the
 * save, reaches the main menu and draws it once, so that later figures leave that work out.
 * TimeTap then measures through DrawFrame, which adds the time of a logic step to the build time
 * that the application reports.
 */
#include "bench/support/LateGame.h"

#include "bench/support/Measures.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/save/ESaveSystem.h"
#include "engine/platform/Application.h"
#include "frame/SceneSystem.h"

using engine::Input;

namespace {

constexpr int Monsters = 325, MonsterLevel = 50;
constexpr int SettlingFrames = 30;

playtest::Driver::Options Prepare(bool hasWindow) {
    GlobalCache::Reset();
    return {.quiet = true, .window = hasWindow};
}

void FillSave() {
    GlobalCacheData& record = GlobalCache::Data();
    record.NewGame(false);
    record.IsInit = true;
    record.InitSelect = 0;
    GlobalCache::NewLevel();
    const auto species = DataSystem::GetEntityValues();
    for (int i = 0; i < Monsters; ++i) record.AddEntity(SaveEntity::New(species[i % species.size()]->ID, MonsterLevel));
    for (const DataItem* item : DataSystem::DictItem().Values()) PlayerSystem::AddItem(SaveItem::New(item->ID, 1));
    ESaveSystem::SaveAndDrain();
}

}  // namespace

// Prepare runs as an argument of the base class, so the cache is reset before the driver exists.
LateGame::LateGame(bool hasWindow) : Driver(Prepare(hasWindow)), hasWindow(hasWindow) {
    Wait(1);
    FillSave();
    SceneSystem::LoadScene(SceneSystem::ScreenScene, SceneType::UI);
    Reach("UIStartGameControl.Button", {"UIStartOpeningControl.Button"});
    Wait(1);
    DrawFrame();
}

LateGame::Frame LateGame::DrawFrame(const std::function<void()>& input, engine::Application::Showing showing) {
    const double logic = MillisecondsSpent([&] {
        input();
        Step();
    });
    hasWindow ? App().Draw(showing) : App().BuildDrawList();
    // Only the reported build time is added, and other time spent in Draw is left out: 4 ms of
    // logic and 2 ms of building give 6.
    const double build = App().Stats().buildSeconds * 1000;
    return {logic + build, build, App().Stats().drawCalls, App().Stats().triangles};
}

double LateGame::TimeTap(std::string_view target) {
    Input::MovePointer(Locate(target));
    const auto tap = [] {
        Input::Press(engine::Key::MouseLeft);
        Input::Release(engine::Key::MouseLeft);
    };
    double slowest = DrawFrame(tap).ownMilliseconds;
    // The frame of the tap and the 30 after it are compared, since the costly work may fall in a
    // later one.
    for (int frame = 0; frame < SettlingFrames; ++frame) slowest = std::max(slowest, DrawFrame().ownMilliseconds);
    return slowest;
}

void LateGame::RequestBattle() {
    const auto& stages = DataSystem::GetLevel()->Map()->ItemEvents;
    // The first stage of this kind is taken, so the map must hold one.
    GlobalCache::LevelNodeCombat() = std::ranges::find(stages, LevelType::Combat, &DataMapItem::Type)->ID;
    GlobalCache::LevelType() = LevelType::Combat;
    SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
}
