/*
 * Plays changes over time and groups them into sequences. A tween's State lives in `running` while
 * handles hold only weak references, so the setters go through With and do nothing once the state
 * is dead. AdvanceAll moves the top-level tweens; a sequence passes its own time down to its steps
 * through Seek, which also runs their callbacks. `startedOn` is kept in step with `running` so
 * that KillAll can return early.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <optional>
#include <unordered_map>

namespace engine {

struct Tween::State {
    struct Step {
        float start;
        std::shared_ptr<State> tween;
    };

    Ref<const Object> target;
    float duration = 0;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Action onUpdate, onComplete;
    std::vector<Step> steps;
    float lastStepStart = 0;
    const Object* countedTarget = nullptr;  // the target when the tween started, as counted in startedOn

    float elapsed = 0;
    int loop = 0;
    bool hasBegun = false, isComplete = false, isPaused = false;
    bool isKilled = false, isKeptAlive = false, isNested = false;

    bool IsAlive() const { return !isKilled && target; }
    bool IsEndless() const { return loops == Forever; }
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Advance(float seconds) {
        elapsed += seconds;
        Seek(elapsed);
        if (isComplete && !isKeptAlive) isKilled = true;
    }

    // Takes the time since the tween's start, delay included. With a delay of 0.5, a duration of 2
    // and 3 loops, time 4.7 gives dueLoop 2, timeInLoop 0.2 and progress 0.1.
    void Seek(float time) {
        if (isComplete || !IsAlive() || time < delay) return;
        // hasBegun survives Reset, so a restarted tween keeps the starting value it first read.
        if (!std::exchange(hasBegun, true) && begin) begin();

        // A zero duration counts as the end, which also keeps the divisions below from dividing by
        // zero.
        const bool isAtEnd = duration <= 0 || (!IsEndless() && time >= Length());
        const int dueLoop = isAtEnd ? std::max(loops, 1) - 1 : static_cast<int>((time - delay) / duration);
        for (; loop < dueLoop; ++loop) {
            // Plays out the steps of the loop being left, so their remaining callbacks run before
            // the reset.
            SeekSteps(Never);
            ResetSteps();
        }
        const float timeInLoop = isAtEnd ? Never : time - delay - duration * static_cast<float>(loop);
        if (apply) Apply(isAtEnd ? 1 : timeInLoop / duration);
        SeekSteps(timeInLoop);
        if (IsAlive()) onUpdate();
        // Marked complete before onComplete runs, so a callback that seeks again, as Kill(true)
        // does, cannot run it twice.
        if (!isAtEnd || !IsAlive() || std::exchange(isComplete, true)) return;
        onComplete();
    }

    // Yoyo plays odd loops backwards: with 2 loops the last progress of 1 becomes 0, back at the
    // start. A curve, once set, takes the place of the ease.
    void Apply(float progress) const {
        if (loopMode == LoopMode::Yoyo && loop % 2 == 1) progress = 1 - progress;
        apply(curve ? curve->Evaluate(progress) : Eased(ease, progress));
    }

    // By index and by copy: a callback may append to this sequence or kill it.
    void SeekSteps(float time) {
        for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            const Step step = steps[i];
            step.tween->Seek(time - step.start);
        }
    }

    void ResetSteps() {
        for (const Step& step : steps) step.tween->Reset();
    }

    void Reset() {
        elapsed = 0;
        loop = 0;
        isComplete = false;
        ResetSteps();
    }

    // Goes from the last step to the first, so that where several steps change the same thing, the
    // earliest one's starting value stays. Steps that never began have read no starting value and
    // are skipped.
    void ShowStart() const {
        if (!hasBegun || !IsAlive()) return;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->ShowStart();
        if (apply) Apply(0);
    }

    // In a sequence of 2 seconds, appending 1 second starts it at 2 and makes the duration 3;
    // joining 1.5 seconds then also starts at 2 and makes it 3.5. The length is read here, so a
    // delay or loops set on the tween later do not lengthen the sequence.
    void Insert(float start, const std::shared_ptr<State>& tween) {
        if (!tween) return;
        tween->isNested = true;
        steps.push_back({start, tween});
        lastStepStart = start;
        duration = std::max(duration, start + tween->Length());
    }

    static constexpr float Never = 1e30f;  // later than any step ends
};

std::vector<std::shared_ptr<Tween::State>> Tween::running;

namespace {

// How many of the running tweens were started on each object, so that killing the tweens of an object that has none,
// as most callers do before they start their own, needs no search through them all. An object that has died leaves
// its count until its tweens are dropped, which at worst costs that search.
std::unordered_map<const Object*, int> startedOn;

void Forget(const Object* target) {
    if (const auto entry = startedOn.find(target); entry != startedOn.end() && --entry->second == 0)
        startedOn.erase(entry);
}

}  // namespace

template <class Function>
Tween Tween::With(Function change) const {
    if (const auto live = state.lock(); live && live->IsAlive()) change(*live);
    return *this;
}

Tween Tween::Start(Ref<const Object> target, float seconds, std::function<void()> begin,
                   std::function<void(float)> apply) {
    const auto& state =
        running.emplace_back(std::make_shared<State>(State{target, seconds, std::move(begin), std::move(apply)}));
    // The raw pointer is kept because `target` reads as empty once the object dies, while Forget
    // still needs the same key.
    if (const Object* object = target.Get()) ++startedOn[state->countedTarget = object];
    return Tween(state);
}

Tween Tween::Sequence(Ref<const Object> owner) {
    return Start(owner, 0, nullptr, nullptr);
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& s) { s.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](State& s) { s.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& s) { s.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](State& s) {
        s.loops = count;
        s.loopMode = mode;
    });
}

Tween Tween::KeepAlive() const {
    return With([](State& s) { s.isKeptAlive = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](State& s) { s.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](State& s) { s.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& next) const {
    return With([&](State& s) { s.Insert(s.duration, next.state.lock()); });
}

Tween Tween::Join(const Tween& other) const {
    return With([&](State& s) { s.Insert(s.lastStepStart, other.state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](State& s) { Append(Start(s.target, seconds, nullptr, nullptr)); });
}

Tween Tween::AppendCallback(Action action) const {
    // An empty sequence has no duration, so it completes, and runs the action, as soon as time
    // reaches its start.
    return With([&](State& s) { Append(Sequence(s.target).OnComplete(std::move(action))); });
}

bool Tween::IsAlive() const {
    const auto live = state.lock();
    return live && live->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto live = state.lock();
    return live && live->IsAlive() && !live->isPaused && !live->isComplete;
}

void Tween::Rewind() const {
    With([](State& s) {
        s.Reset();
        s.ShowStart();
        s.isPaused = true;
    });
}

void Tween::Restart() const {
    Rewind();
    With([](State& s) { s.isPaused = false; });
}

void Tween::Kill(bool complete) const {
    With([complete](State& s) {
        // Must come before isKilled is set, since Seek ignores a dead tween.
        if (complete && !s.IsEndless()) s.Seek(s.Length());
        s.isKilled = true;
    });
}

void Tween::KillAll(Ref<const Object> target, bool complete) {
    if (!startedOn.contains(target.Get())) return;
    // Tweens that the completion callbacks start are left alone.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (!running[i]->isNested && running[i]->target == target) Tween(running[i]).Kill(complete);
    }
}

void Tween::AdvanceAll(float seconds) {
    // Tweens started by callbacks wait for the next call; `running` may grow meanwhile, hence the
    // index and the count taken beforehand.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        State& tween = *running[i];
        if (tween.isNested || tween.isPaused) continue;
        bool hasThrown = true;
        Guarded([&] {
            tween.Advance(seconds);
            hasThrown = false;
        });
        if (hasThrown) tween.isKilled = true;
    }
    std::erase_if(running, [](const auto& tween) {
        // A nested tween leaves the list here; its sequence holds it from then on.
        const bool isDropped = tween->isNested || !tween->IsAlive();
        if (isDropped) Forget(tween->countedTarget);
        return isDropped;
    });
}

void Tween::DropAll() {
    running.clear();
    startedOn.clear();
}

}  // namespace engine
