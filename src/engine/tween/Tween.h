// A handle to a change over frame time; Tweens.h starts the usual kinds. A tween ends with its target, reads its
// starting value when it first advances, and eases OutQuad unless told otherwise. Using a handle whose tween has
// ended does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Keys.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    // `begin` runs once, before the first `apply`; `apply` takes the eased progress.
    static Tween Start(Ref<const Object> target, float seconds, std::function<void()> begin,
                       std::function<void(float)> apply);
    // An empty timeline to Append to. The tweens put into it are its own from then on.
    static Tween Sequence(Ref<const Object> owner);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // Stays alive after completing, so that it can be restarted.
    Tween KeepAlive() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    Tween Append(const Tween& next) const;
    // Starts together with whatever was appended last.
    Tween Join(const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    // Back to the starting value, paused.
    void Rewind() const;
    void Restart() const;
    // Completing jumps to the end value and runs the callbacks still due; an endless tween just stops.
    void Kill(bool complete = false) const;
    // Kills the tweens of that target and the sequences of that owner.
    static void KillAll(Ref<const Object> target, bool complete = false);

private:
    friend class World;
    struct State;

    explicit Tween(const std::shared_ptr<State>& state) : state(state) {}
    static void AdvanceAll(float seconds);
    static void DropAll();
    template <class Function>
    Tween With(Function change) const;

    static std::vector<std::shared_ptr<State>> running;
    std::weak_ptr<State> state;
};

}  // namespace engine
