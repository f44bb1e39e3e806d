// Callbacks that end with their owner, and multicast events made of them. Write `{this, [this] { ... }}` or
// `{this, &Form::OnClose}` wherever one is asked for; calling an empty or orphaned callback does nothing.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<const Object> owner, Function function)
        : owner(owner), isOwned(true), function(std::make_shared<const Function>(std::move(function))) {}
    template <class Owner, class Class>
    Callback(Owner* owner, void (Class::*method)(Args...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    // A function that captures nothing needs no owner.
    template <class Plain>
    Callback(Plain plain) requires std::is_convertible_v<Plain, void (*)(Args...)>
        : function(std::make_shared<const Function>(plain)) {}

    // For a function whose captures keep themselves valid: values, shared pointers and Refs, never `this`.
    static Callback Unowned(Function function) {
        Callback callback;
        callback.function = std::make_shared<const Function>(std::move(function));
        return callback;
    }

    explicit operator bool() const { return function && (!isOwned || owner); }

    // True for copies of one callback.
    bool operator==(const Callback& other) const { return function == other.function; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;  // the call may overwrite this very callback
        (*running)(args...);
    }

private:
    Ref<const Object> owner;
    bool isOwned = false;
    std::shared_ptr<const Function> function;
};

using Action = Callback<>;

template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        if (!listener) return;
        auto next = std::make_shared<Listeners>();
        if (listeners) {
            for (const auto& old : *listeners) {
                if (old) next->push_back(old);
            }
        }
        next->push_back(std::move(listener));
        listeners = std::move(next);
    }

    void Remove(const Callback<Args...>& listener) {
        if (!listeners) return;
        auto next = std::make_shared<Listeners>(*listeners);
        std::erase(*next, listener);
        listeners = next->empty() ? nullptr : std::move(next);
    }

    // Makes `listener` the only one.
    void Set(Callback<Args...> listener) {
        Clear();
        Add(std::move(listener));
    }

    void Clear() { listeners.reset(); }
    bool IsEmpty() const { return !listeners; }

    // Calls those who were listening when it began, in order. One that throws does not stop the rest.
    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) Guarded([&] { listener(args...); });
    }

private:
    using Listeners = std::vector<Callback<Args...>>;
    std::shared_ptr<const Listeners> listeners;
};

}  // namespace engine
