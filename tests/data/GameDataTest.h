// A fixture for the game's rules: a world, an empty data folder, a fixed seed and date, and the few records in
// fixtures/rules, so that balancing the real ones never breaks a test. It begins as a new game without a starter.
#pragma once

#include <gtest/gtest.h>

#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/save/ESaveSystem.h"
#include "engine/scene/World.h"
#include "support/TestMain.h"

using Texts = std::vector<std::string>;

class GameDataTest : public testing::Test, private DataScreens {
protected:
    // Noon in the middle of a month.
    static constexpr std::int64_t Today = 1'750'000'000;

    GameDataTest();
    ~GameDataTest() override;

    // A monster without luck: no talents, no efforts, and every individual value the same.
    static SaveEntityPtr Plain(const std::string& species, int level, int individual = 0);
    static GlobalCacheData& Record() { return GlobalCache::Data(); }
    // Forgets all that is in memory and loads, as the next run of the game would.
    static void Relaunch();
    void EndFrame() { world.Step(0.02f); }

    // The tips and developer notices shown so far.
    Texts tips;
    // While true, no tip could be seen.
    bool isBetweenScenes = false;
    TempFolder folder;
    engine::World world;

private:
    void GetTip(const std::string& info) override { tips.push_back(info); }
    void GetDev(const std::string& info) override { tips.push_back(info); }
    bool CanShowTip() override { return !isBetweenScenes; }
};
