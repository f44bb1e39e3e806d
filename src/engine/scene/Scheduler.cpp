/*
 * New components wait in a list until the next hook pass, which starts them and files them under
 * the hooks they have, so OnStarted comes before a first tick or frame. Tasks sit in a list of
 * their own and are resumed at most once a frame. Entries whose object is gone are dropped along
 * the way.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {

void Scheduler::Add(Component& component) {
    newcomers.emplace_back(component);
}

void Scheduler::StartNewcomers() {
    // By index: starting one component may bring more.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (!component || component->isDoomed) continue;
        component->isScheduled = component->isRunning;  // if hidden again, it comes back when it is next enabled
        if (!component->isRunning) continue;

        if (component->hasFixedTick) fixedTicks.emplace_back(component);
        if (component->hasFrame) frames.emplace_back(component);
        if (component->hasLateFrame) lateFrames.emplace_back(component);
        Guarded([component] { component->OnStarted(); });
    }
    newcomers.clear();
}

void Scheduler::Run(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    StartNewcomers();
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& entry : components) {
        Component& component = *entry;
        // Checked again because an earlier hook in this pass may have hidden or doomed it.
        if (component.isRunning && !component.isDoomed) Guarded([&] { (component.*hook)(); });
    }
}

void Scheduler::Waiting::Resume() {
    Guarded([this] { task.Resume(); });
    dueTime = Time::now + task.WaitSeconds();
    lastFrame = Time::Frame();
}

void Scheduler::Start(Component& owner, Task task) {
    // The epoch is the owner's at this moment; once it changes, IsLive turns false and the task is
    // dropped.
    Waiting waiting{owner, owner.taskEpoch, std::move(task)};
    waiting.Resume();
    if (waiting.IsLive()) tasks.push_back(std::move(waiting));
}

void Scheduler::ResumeTasks() {
    constexpr double tolerance = 1e-5;  // so that six frames of 1/60 s make 0.1 s
    // Resuming may start further tasks; a list keeps `waiting` valid, and the frame check stops
    // new ones from running twice in one frame.
    for (Waiting& waiting : tasks) {
        const bool isDue = waiting.lastFrame != Time::Frame() && waiting.dueTime <= Time::now + tolerance;
        if (isDue && waiting.IsLive()) waiting.Resume();
    }
    tasks.remove_if([](const Waiting& waiting) { return !waiting.IsLive(); });
}

void Scheduler::Clear() {
    *this = {};
}

}  // namespace engine
