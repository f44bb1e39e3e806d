#include "app/Systems.h"

#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"
#include "frame/TimeSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/input/ControlSystem.h"
#include "frame/input/InputSystem.h"
#include "frame/resources/PoolSystem.h"
#include "frame/resources/ResourceSystem.h"

// Every lifecycle event reaches the systems in this order, and so does each step of a battle.
void GameHost::CreateSystems(GameSystem& game) {
    game.InitSystem<ResourceSystem>();
    game.InitSystem<PoolSystem>();
    game.InitSystem<AudioSystem>();
    game.InitSystem<SceneSystem>();
    game.InitSystem<TimeSystem>();
    game.InitSystem<ControlSystem>();
    game.InitSystem<InputSystem>();
}
