/*
 * Checks on the fixture's running game which systems exist and in what order, and that a delayed
 * event follows the game clock.
 */
#include "frame/GameSystem.h"
#include "frame/TimeSystem.h"
#include "support/GameFixture.h"

namespace {

class Systems : public GameFixture {};

// Every lifecycle event, and so every step of a battle, reaches the systems in the order in which they were made.
TEST_F(Systems, TheGameMakesItsSixteenSystemsInTheirFixedOrder) {
    std::vector<std::string> made;
    for (const auto& component : GameSystem::Instance()->GetNode().Components()) {
        // The game system sits on the same node and is left out, as are components that are no
        // Lifecycle.
        if (dynamic_cast<Lifecycle*>(component.get()) && !dynamic_cast<GameSystem*>(component.get())) {
            made.push_back(engine::ClassName(typeid(*component)));
        }
    }
    EXPECT_EQ(made, (std::vector<std::string>{"ResourceSystem", "PoolSystem", "DataSystem", "AudioSystem",
                                              "BulletSystem", "SpawnSystem", "EnemySystem", "WayFindSystem",
                                              "SceneSystem", "TimeSystem", "UISystem", "EntitySystem", "ControlSystem",
                                              "InputSystem", "CameraSystem", "PlayerSystem"}));
}

TEST_F(Systems, AWaitOfTheRealGameRunsOnGameTimeAndStandsStillWhileTheClockIsStopped) {
    int done = 0;
    GameSystem::StartGame();
    GameSystem::SetGameSpeed(4);
    TimeSystem::AddEvent(Counting(done), 2.0f);
    // At speed 4 this is 1.6 of the 2 seconds of game time.
    game.Wait(0.4f);
    EXPECT_EQ(done, 0);
    GameSystem::StopGame();
    // At speed 4 this second would be ample, so an event here would betray a running clock.
    game.Wait(1);
    EXPECT_EQ(done, 0);
    GameSystem::StartGame();
    // Adds 0.8 to the 1.6 kept through the stop, which passes 2.
    game.Wait(0.2f);
    EXPECT_EQ(done, 1);
}

}  // namespace
