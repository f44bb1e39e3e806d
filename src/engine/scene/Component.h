// A piece of behaviour on a Node. The engine calls the hooks below; tasks and delayed calls started here run on
// frame time, go on while the node is hidden, and end when the component is destroyed.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Task.h"

namespace engine {

class Binder;
class Collider;
class Node;
class Renderer;
class Widget;

class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return isRunning; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();
    // It or its node has been destroyed and only waits for the end of the frame.
    bool IsDoomed() const { return isDoomed; }

    // Runs the task up to its first wait before returning.
    void StartTask(Task task);
    void Delay(float seconds, std::function<void()> call);
    // Drops every task and delayed call of this component.
    void StopTasks();

    // Declares the fields that a template sets. Runs before OnCreated.
    virtual void Bind(Binder&) {}
    // At once when added to an active node, otherwise at the node's first activation.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once in a life, before the first frame or tick.
    virtual void OnStarted() {}
    virtual void OnFixedTick() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    // Only for a component that was created.
    virtual void OnDestroyed() {}
    // A collider began to overlap one on this node.
    virtual void OnTriggerEnter(Collider&) {}
    // A command named in a template, such as an animation event. Returns whether it was understood.
    virtual bool OnMessage(std::string_view) { return false; }

    // What a canvas lays out, draws and taps, if this is one. Each widget answers for itself, since layout and
    // drawing ask this of every component in every frame.
    virtual Widget* AsWidget() { return nullptr; }
    // The same for what draws a picture of its own, in the world or on a canvas.
    virtual const Renderer* AsRenderer() const { return nullptr; }

private:
    friend class Node;
    friend class Scheduler;
    friend class TemplateBuilder;
    friend class World;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    // Fires the creation, enable and disable hooks that the present state calls for.
    void Refresh();
    void Retire();

    Node* node = nullptr;
    bool isEnabled = true;
    bool isRunning = false;
    bool isCreated = false;
    bool isScheduled = false;
    bool isDoomed = false;
    bool isRetired = false;
    bool hasFixedTick = false;
    bool hasFrame = false;
    bool hasLateFrame = false;
    unsigned taskEpoch = 0;  // tasks started under an earlier value have been stopped
};

// Notes which per-frame hooks T overrides, so that the rest cost nothing.
template <class T>
std::unique_ptr<T> MakeComponent() {
    using Inherited = void (Component::*)();
    auto made = std::make_unique<T>();
    Component& component = *made;
    component.hasFixedTick = !requires {
        requires std::same_as<decltype(&T::OnFixedTick), Inherited>;
    };
    component.hasFrame = !requires {
        requires std::same_as<decltype(&T::OnFrame), Inherited>;
    };
    component.hasLateFrame = !requires {
        requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };
    return made;
}

}  // namespace engine
