// A function that waits across frames: `co_await NextFrame{}` or `co_await Seconds{0.5f}`. Start it with
// Component::StartTask. Write tasks as member functions that take their arguments by value; a lambda's captures
// would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};
struct Seconds {
    float value;
};

class Task {
public:
    struct promise_type {
        float wait = 0;
        std::exception_ptr failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    // Runs to the next wait or to the end, and throws what the function threw.
    void Resume() {
        handle.resume();
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }
    bool IsDone() const { return handle.done(); }
    float WaitSeconds() const { return handle.promise().wait; }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

}  // namespace engine
