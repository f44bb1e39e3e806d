/*
 * Answers the frame's questions from the layers above it. CreateSystems decides which systems
 * exist and in what order, and the remaining methods pass settings, tuning values, save requests
 * and tips between the frame and GlobalCache, GlobalSystem and UISystem. The host keeps no state
 * of its own, so an answer reflects the cache at the time of the call.
 */
#include "app/Systems.h"

#include "battle/bullets/BulletSystem.h"
#include "battle/camera/CameraSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntitySystem.h"
#include "battle/spawns/SpawnSystem.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"
#include "frame/TimeSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/input/ControlSystem.h"
#include "frame/input/InputSystem.h"
#include "frame/resources/PoolSystem.h"
#include "frame/resources/ResourceSystem.h"
#include "ui/UISystem.h"

// Every lifecycle event reaches the systems in this order, and so does each step of a battle.
void GameHost::CreateSystems(GameSystem& game) {
    game.InitSystem<ResourceSystem>();
    game.InitSystem<PoolSystem>();
    game.InitSystem<DataSystem>();
    game.InitSystem<AudioSystem>();
    game.InitSystem<BulletSystem>();
    game.InitSystem<SpawnSystem>();
    game.InitSystem<EnemySystem>();
    game.InitSystem<WayFindSystem>();
    game.InitSystem<SceneSystem>();
    game.InitSystem<TimeSystem>();
    // Called here and not at the end, so that UISystem takes its place between TimeSystem and
    // EntitySystem. An override that creates nothing leaves the order of the others as it is.
    CreateScreens(game);
    game.InitSystem<EntitySystem>();
    game.InitSystem<ControlSystem>();
    game.InitSystem<InputSystem>();
    game.InitSystem<CameraSystem>();
    game.InitSystem<PlayerSystem>();
}

void GameHost::CreateScreens(GameSystem& game) {
    game.InitSystem<UISystem>();
}

FrameHost::Settings GameHost::PlayerSettings() const {
    const GlobalCacheData& save = GlobalCache::Data();
    // Filled by position, so the order must match the members of Settings.
    return {save.Set_FPS, save.Audio, save.Audio2, save.IsAd};
}

FrameHost::Tuning GameHost::BuiltInValues() const {
    const GlobalConfigData& config = GlobalSystem::Data();
    return {config.Time_Unit, config.Time_Unit_State, config.Game_Speed_Up, GlobalSystem::Audio_Voice_UI_Value};
}

void GameHost::NoteAdRequest() {
    // Sets the same flag that PlayerSettings reports last. Nothing is saved here; that takes a
    // RequestSave.
    GlobalCache::Data().IsAd = true;
}

void GameHost::RequestSave() {
    GlobalCache::Save();
}

void GameHost::ShowInfoTip(const std::string& info) {
    UISystem::GetTipInfo(info);
}
