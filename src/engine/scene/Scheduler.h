// Gives running components their start, ticks and frames in the order in which they first ran, and resumes tasks.
// It belongs to the World; game code reaches it through Component.
#pragma once

#include <list>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Scheduler {
public:
    void Add(Component& component);
    void Start(Component& owner, Task task);

    void RunFixedTick() { Run(fixedTicks, &Component::OnFixedTick); }
    void RunFrame() { Run(frames, &Component::OnFrame); }
    void RunLateFrame() { Run(lateFrames, &Component::OnLateFrame); }
    void ResumeTasks();
    void Clear();

private:
    struct Waiting {
        Ref<Component> owner;
        unsigned epoch;
        Task task;
        double dueTime = 0;
        int lastFrame = 0;

        bool IsLive() const { return owner && owner->taskEpoch == epoch && !task.IsDone(); }
        void Resume();
    };

    void StartNewcomers();
    void Run(std::vector<Ref<Component>>& components, void (Component::*hook)());

    std::vector<Ref<Component>> newcomers, fixedTicks, frames, lateFrames;
    std::list<Waiting> tasks;
};

}  // namespace engine
