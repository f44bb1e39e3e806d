/*
 * Points the static services at the fixture records and at this object's own save folder, loads
 * the records and then the save, and starts a new game. The destructor resets the shared cache,
 * scene type and calendar, so that one test does not leak into the next.
 */
#include "data/GameDataTest.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "frame/SceneSystem.h"
#include "frame/helpers/Mathc.h"

GameDataTest::GameDataTest() {
    engine::Resources::SetRoot(TestsFolder() / "data/fixtures/rules");
    engine::Platform::SetDataFolder(folder.path);
    engine::Time::SetCalendar(Today);
    Mathc::Seed(1);
    SceneSystem::Type = SceneType::UI;
    DataScreens::Connect(this);
    DataSystem::Load();
    Relaunch();
    Record().NewGame(true);
}

GameDataTest::~GameDataTest() {
    GlobalCache::Reset();
    // The tips go to this object, so it must be disconnected before it is gone.
    DataScreens::Connect(nullptr);
    SceneSystem::Type = SceneType::UI;
    engine::Time::SetCalendar(std::nullopt);
}

SaveEntityPtr GameDataTest::Plain(const std::string& species, int level, int individual) {
    SaveEntityPtr monster = SaveEntity::New(species, level);
    monster->SetTalents({});
    monster->SetTalent2("0");
    for (const DataEntityType stat : EntityStats) monster->SetIndData(stat, individual);
    monster->InitData();
    return monster;
}

void GameDataTest::Relaunch() {
    GlobalCache::Reset();
    GlobalCache::LoadSave();
}
