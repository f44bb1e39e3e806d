/*
 * Takes a component through its life by comparing its flags with the state of its node and firing
 * the hooks that the difference calls for. Retire ends that life once, after which Refresh does
 * nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The parameters are taken by value because the coroutine outlives the call that started it.
Task CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    // Already set if the node was destroyed, which then takes the component with it.
    if (std::exchange(isDoomed, true)) return;
    World::Current().doomedComponents.emplace_back(this);
}

void Component::StartTask(Task task) {
    World::Current().scheduler.Start(*this, std::move(task));
}

void Component::Delay(float seconds, std::function<void()> call) {
    StartTask(CallAfter(seconds, std::move(call)));
}

void Component::StopTasks() {
    ++taskEpoch;
}

void Component::Refresh() {
    if (isRetired) return;
    if (!isCreated && node->IsActiveInHierarchy()) {
        isCreated = true;
        Guarded([this] { OnCreated(); });
    }
    // Worked out after OnCreated, which may have disabled the component or hidden its node.
    const bool shouldRun = isCreated && isEnabled && node->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a Refresh from within the hook does not
    // fire it twice.
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun && !std::exchange(isScheduled, true)) World::Current().scheduler.Add(*this);
    Guarded([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::Retire() {
    if (std::exchange(isRetired, true)) return;
    isDoomed = true;
    if (std::exchange(isRunning, false)) Guarded([this] { OnDisabled(); });
    if (isCreated) Guarded([this] { OnDestroyed(); });
}

}  // namespace engine
