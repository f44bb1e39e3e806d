// Everything that lives: the current scene, the nodes kept across scenes, and the order of one frame.
// There is one World at a time. The application owns it; a test simply makes its own and steps it.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// A scene being read in the background.
class SceneLoad {
public:
    // Stops at 0.9 until activation is allowed.
    float Progress() const { return isDone ? 1.0f : scene ? 0.9f : 0.0f; }
    bool IsDone() const { return isDone; }
    void AllowActivation(bool allow) { isActivationAllowed = allow; }

private:
    friend class World;

    std::string name;
    std::future<std::shared_ptr<const Element>> reading;
    std::shared_ptr<const Element> scene;
    int startFrame = 0;
    bool isActivationAllowed = true;
    bool isDone = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists() { return current != nullptr; }

    // One frame: the fixed ticks that are due (each followed by trigger contacts), frame hooks, tasks, tweens, late
    // frame hooks, end-of-frame calls, destruction and a pending scene change.
    void Step(float seconds);
    // Steps at 60 frames a second.
    void Run(float seconds);

    // Scenes are the templates in "Scenes/"; the name may leave that folder out. The change comes at the end of the
    // frame.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
    // Without its folder.
    static const std::string& SceneName() { return Current().sceneName; }
    // Fires between the old scene's destruction and the new one's creation.
    static Event<>& SceneUnloaded() { return Current().sceneUnloaded; }

    // Runs once, after this frame's game code is done.
    static void AtEndOfFrame(Action action);

    // The unnamed holders of the top-level nodes.
    static Node& SceneRoot() { return *Current().sceneRoot; }
    static Node& PersistentRoot() { return *Current().persistentRoot; }

    template <class T>
    static Ref<T> Find(Hidden hidden = Hidden::Skip) {
        const Ref<T> found = SceneRoot().GetInChildren<T>(hidden);
        return found ? found : PersistentRoot().GetInChildren<T>(hidden);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
        std::vector<Ref<T>> found;
        SceneRoot().Collect(found, hidden);
        PersistentRoot().Collect(found, hidden);
        return found;
    }

private:
    friend class Component;
    friend class Node;

    void RunFixedTicks();
    void AdvanceSceneLoad();
    void DestroyChildren(Node& root);
    void BuryDoomed();

    inline static World* current = nullptr;

    Scheduler scheduler;
    std::unique_ptr<Node> sceneRoot, persistentRoot;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    Event<> endOfFrame, sceneUnloaded;
    std::shared_ptr<SceneLoad> sceneLoad;
    std::string sceneName;
    double untickedSeconds = 0;
};

}  // namespace engine
