// Changes between the screen scene and the battle scene, by way of the loading scene, and tells the game systems
// when the old one ends and the new one has begun.
#pragma once

#include "frame/Singleton.h"

namespace engine {
class SceneLoad;
}

BOOST_DEFINE_ENUM_CLASS(SceneType, UI, Combat)

class SceneSystem : public Singleton<SceneSystem> {
public:
    static constexpr const char* ScreenScene = "StartGame";
    static constexpr const char* BattleScene = "MainGame";

    // The kind of scene last asked for.
    inline static SceneType Type = SceneType::UI;

    // Ignored while another change is under way.
    static void LoadScene(const std::string& sceneName, SceneType type);
    static bool IsLoading() { return Instance()->isLoading; }

    void OnCreated() override;

private:
    engine::Task LoadSceneIE();
    void LoadBefor();
    void LoadEndBefor();
    void LoadEnd();

    std::string TargetSceneName;
    bool isLoading = false;
    std::shared_ptr<engine::SceneLoad> async;
};
