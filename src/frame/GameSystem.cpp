/*
 * Sends lifecycle events through one shared table and keeps the game-step clock beside it.
 * OnStarted runs Init, which builds the systems and then goes on to Inited for the first scene;
 * later scenes enter at Inited. From there fixed ticks advance the clock and frames drive the
 * per-frame events, until Recycle silences the latter.
 */
#include "frame/GameSystem.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "frame/FrameHost.h"
#include "frame/SceneDirector.h"
#include "frame/helpers/LC.h"

namespace {
constexpr float NormalSpeed = 2;
}

void GameSystem::AddEvent(GameEventType Type, Action action) {
    Instance()->Events[Type].Add(std::move(action));
}

void GameSystem::RunEvent(GameEventType Type) {
    Instance()->Events[Type].Invoke();
}

void GameSystem::InitSet() {
    // One index serves both tables, and at() throws outside 0 to 3. Setting 2 turns vertical sync
    // off and asks for 60 frames.
    const int setting = FrameHost::Get().PlayerSettings().FrameRate;
    engine::Platform::SetNeverSleep(true);
    engine::Platform::SetVSync(SetVsync.at(setting) > 0);
    engine::Platform::SetTargetFrameRate(SetFrameRates.at(setting));
}

bool GameSystem::GetTimeReady(float& index, float seconds) {
    if (GameVSIndex() < index + GameVSFramesPerSecond * seconds) return false;
    // From a stamp of 100, half a second is ready at step 125. The new stamp is the present step,
    // not the due one, so lateness is not made up.
    index = GameVSIndex();
    return true;
}

void GameSystem::OnCreated() {
    // Here the newcomer gives way, whereas Singleton::OnCreated would destroy the older component.
    if (IsInitialized()) return DestroyComponent();
    IscGameStart = false;
    InitSet();
    Singleton::OnCreated();
}

void GameSystem::OnStarted() {
    Init();
    GetNode().KeepAcrossScenes();
}

void GameSystem::Init() {
    Events = {};
    FrameHost::Get().CreateSystems(*this);
    RunEvent(GameEventType::Init);
    Inited();
}

void GameSystem::Inited() {
    Singleton::Inited();
    // Zeroed before the director and the systems hear of the scene, so that stamps they take count
    // from its start.
    gameVSIndex = 0;
    gameVStimeNow = 0;
    LC::P("Inited");
    const auto director = engine::World::Find<SceneDirector>();
    if (!director) return;
    director->Init();
    RunEvent(GameEventType::Inited);
    director->Inited();
}

void GameSystem::InitComplete() {
    SetGameSpeed(NormalSpeed);
    RunEvent(GameEventType::InitComplete);
}

void GameSystem::Recycle() {
    Singleton::Recycle();
    LC::P("AnimEnd");
    SetGameSpeed(NormalSpeed);
    RunEvent(GameEventType::Recycle);
}

void GameSystem::Save() {
    RunEvent(GameEventType::Save);
}

void GameSystem::RecyclePlayer() {
    RunEvent(GameEventType::RecyclePlayer);
}

void GameSystem::OnFixedTick() {
    RunEvent(GameEventType::VSFixedUpdate);
    if (!IscGameStart) return;
    // Speed 2 gives two VSMove rounds in a tick, 0.5 one round every second tick. The index moves
    // first, so both rounds of a fast tick read the same GameVSIndex.
    gameVSIndex += _gameSpeed;
    while (gameVStimeNow < std::trunc(gameVSIndex)) {
        gameVStimeNow += 1;
        RunEvent(GameEventType::VSMove);
    }
}

void GameSystem::OnFrame() {
    if (IsQuiet()) return;
    RunEvent(GameEventType::VSUpdate);
    if (IscGameStart) RunEvent(GameEventType::VSMoveUpdate);
}

void GameSystem::OnLateFrame() {
    if (!IsQuiet()) RunEvent(GameEventType::VSLateUpdate);
}
