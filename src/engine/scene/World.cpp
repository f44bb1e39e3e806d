/*
 * Runs the game frame by frame and controls when nodes die and scenes change. Step moves the
 * clock, then calls ticks, frame hooks, tasks and tweens in a fixed order. Destroyed objects
 * gather in two lists that BuryDoomed empties at the end of a frame, and a requested scene waits
 * in sceneLoad until AdvanceSceneLoad swaps it in. The static calls go through the one current
 * World.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// After a stall the game slows down rather than racing to catch up.
constexpr float LongestFrame = 0.1f;
constexpr std::string_view SceneFolder = "Scenes/";

// "Scenes/Menu" and "Menu" both give "Menu", so ReadScene can put the folder in front without
// doubling it.
std::string BareSceneName(std::string_view name) {
    if (name.starts_with(SceneFolder)) name.remove_prefix(SceneFolder.size());
    return std::string(name);
}

std::shared_ptr<const Element> ReadScene(const std::string& name) {
    auto scene = Templates::Find(std::string(SceneFolder) + name);
    if (!scene) throw std::runtime_error("there is no scene " + name);
    return scene;
}

void CollectComponents(const Node& branch, std::vector<Ref<Component>>& found) {
    for (const auto& component : branch.Components()) found.emplace_back(component.get());
    for (const auto& child : branch.Children()) CollectComponents(*child, found);
}

}  // namespace

World::World() : sceneRoot(new Node("")), persistentRoot(new Node("")) {
    if (current) throw std::logic_error("there is a World already");
    current = this;
    Time::delta = 0;
    Time::now = 0;
    Time::frame = 0;
    sceneRoot->RefreshActivity();
    persistentRoot->RefreshActivity();
}

World::~World() {
    DestroyChildren(*sceneRoot);
    DestroyChildren(*persistentRoot);
    scheduler.Clear();
    Tween::DropAll();
    // Destroy hooks may still ask for the current World, so this is cleared last.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no World");
    return *current;
}

void World::Step(float seconds) {
    AdvanceSceneLoad();  // one that a tap asked for since the last frame
    seconds = std::clamp(seconds, 0.0f, LongestFrame);
    ++Time::frame;
    Time::now += seconds;
    untickedSeconds += seconds;
    RunFixedTicks();

    // The fixed ticks left their own delta here; frame code needs the length of this frame.
    Time::delta = seconds;
    scheduler.RunFrame();
    scheduler.ResumeTasks();
    Tween::AdvanceAll(seconds);
    scheduler.RunLateFrame();
    // Taken out first, so a call added by one of these waits for the next frame.
    std::exchange(endOfFrame, {}).Invoke();
    BuryDoomed();
    AdvanceSceneLoad();
}

void World::Run(float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) Step(1.0f / 60);
}

void World::RunFixedTicks() {
    constexpr double tolerance = 1e-6;
    Time::delta = Time::FixedDelta;
    // What is left over carries into the next frame; the tolerance may leave it a hair below zero.
    for (; untickedSeconds + tolerance >= Time::FixedDelta; untickedSeconds -= Time::FixedDelta) {
        scheduler.RunFixedTick();
        Physics::RaiseContacts();
    }
}

// Reads at once, so a missing scene throws to the caller; a later request replaces one still
// pending.
void World::LoadScene(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = BareSceneName(name);
    load->scene = ReadScene(load->name);
    Current().sceneLoad = load;
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = BareSceneName(name);
    load->reading = std::async(std::launch::async, ReadScene, load->name);
    load->startFrame = Time::Frame();
    return Current().sceneLoad = load;
}

void World::AdvanceSceneLoad() {
    if (!sceneLoad) return;
    // Taken out of the member so that a scene requested by the hooks below is kept for the next
    // call.
    const std::shared_ptr<SceneLoad> load = std::exchange(sceneLoad, nullptr);
    // The reader is always joined one frame after it began, so a replay does not depend on the disk's speed.
    if (!load->scene && load->startFrame != Time::Frame()) {
        Guarded([&] { load->scene = load->reading.get(); });
        // A failed read ends the request, and the present scene stays.
        if (!load->scene) return;
    }
    if (!load->scene || !load->isActivationAllowed) {
        sceneLoad = load;
        return;
    }
    DestroyChildren(*sceneRoot);
    sceneUnloaded.Invoke();
    // Set before building, so that code run by the build sees the new name.
    sceneName = load->name;
    Guarded([&] { TemplateBuilder::Build(load->scene, nullptr); });
    load->isDone = true;
    BuryDoomed();
}

void World::AtEndOfFrame(Action action) {
    Current().endOfFrame.Add(std::move(action));
}

void World::DestroyChildren(Node& root) {
    // Destroy hooks may leave new nodes behind; those go too.
    while (!root.children.empty()) {
        for (const auto& child : root.children) child->Destroy();
        BuryDoomed();
    }
}

// All hooks of a batch run before anything is freed, so they can still read one another.
void World::BuryDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // Hooks may doom more objects; those land in the emptied lists and get the next round.
        const auto nodes = std::exchange(doomedNodes, {});
        const auto components = std::exchange(doomedComponents, {});
        std::vector<Ref<Component>> retiring = components;
        for (const auto& node : nodes) {
            if (node) CollectComponents(*node, retiring);
        }
        for (const auto& component : retiring) {
            if (component) component->Retire();
        }
        for (const auto& component : components) {
            if (!component) continue;
            const Component* doomed = component.Get();
            std::erase_if(doomed->GetNode().components, [doomed](const auto& owned) { return owned.get() == doomed; });
        }
        for (const auto& node : nodes) {
            // Detach hands over ownership, and dropping the result frees the whole branch; a node
            // already freed with its parent reads as empty here.
            if (node) node->Detach();
        }
    }
}

}  // namespace engine
