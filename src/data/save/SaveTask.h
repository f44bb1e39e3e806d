// The outcome of a requested save, to be polled from the main thread. All requests that one write serves share it.
#pragma once

#include <atomic>
#include <memory>

class SaveTask {
public:
    bool IsDone() const { return *state != State::Pending; }
    bool IsSucceeded() const { return *state == State::Succeeded; }

private:
    friend class SaveWriter;
    enum class State { Pending, Succeeded, Failed };

    void Finish(bool isSucceeded) const { *state = isSucceeded ? State::Succeeded : State::Failed; }

    std::shared_ptr<std::atomic<State>> state = std::make_shared<std::atomic<State>>(State::Pending);
};
