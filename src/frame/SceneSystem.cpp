/*
 * Runs a scene change as a coroutine: the old scene is saved and recycled while it still exists,
 * the loading scene covers the wait, and GameSystem::Inited starts the new one. The flag isLoading
 * spans the whole sequence, so one change runs at a time.
 */
#include "frame/SceneSystem.h"

#include "engine/scene/World.h"
#include "frame/FrameHost.h"
#include "frame/GameSystem.h"
#include "frame/SceneDirector.h"
#include "frame/helpers/LC.h"

namespace {
constexpr float ReadyProgress = 0.9f;
constexpr float PollSeconds = 0.1f;
}  // namespace

void SceneSystem::OnCreated() {
    Singleton::OnCreated();
    Type = SceneType::UI;
}

void SceneSystem::LoadScene(const std::string& sceneName, SceneType type) {
    SceneSystem& self = *Instance();
    if (self.isLoading) return;
    self.isLoading = true;
    Type = type;
    LC::P(sceneName);
    // Kept in a member because the coroutine reads it frames later, when the caller's string may
    // be gone.
    self.TargetSceneName = sceneName;
    self.StartTask(self.LoadSceneIE());
    FrameHost::Get().RequestSave();
}

engine::Task SceneSystem::LoadSceneIE() {
    LoadBefor();
    engine::World::Find<SceneDirector>()->SaveGame(false);
    GameSystem::Instance()->Recycle();
    engine::World::LoadScene("Scenes/Load");
    co_await engine::NextFrame{};

    async = engine::World::LoadSceneInBackground(TargetSceneName);
    async->AllowActivation(false);
    while (!async->IsDone()) {
        // Activation is held back until progress reaches 0.9; after that the loop merely waits,
        // frame by frame, for the load to finish.
        if (async->Progress() < ReadyProgress) {
            co_await engine::Seconds{PollSeconds};
        } else {
            async->AllowActivation(true);
        }
        co_await engine::NextFrame{};
    }

    LoadEndBefor();
    co_await engine::NextFrame{};
    engine::Guarded([this] { LoadEnd(); });
    // Cleared last, so a LoadScene call made by a system while it handles Inited is ignored.
    isLoading = false;
}

void SceneSystem::LoadBefor() {
    LC::P("SceneSystem.LoadBefor");
}

void SceneSystem::LoadEndBefor() {
    LC::P("SceneSystem.LoadEndBefor");
}

void SceneSystem::LoadEnd() {
    LC::P("SceneSystem.LoadEnd");
    GameSystem::Instance()->Inited();
}
