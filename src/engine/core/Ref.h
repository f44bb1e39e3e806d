// Checked weak handles. An Object has exactly one owner; everyone else holds a Ref, which reads empty once the
// object is destroyed and throws if it is used then. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
// The serial number of the object in each slot; 0 marks a free slot.
extern std::uint32_t* objectSerials;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}  // namespace detail

// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);
bool IsEngineClass(const std::type_info& type);

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Never the same for two objects of one run.
    int InstanceId() const { return static_cast<int>(serial); }

private:
    template <class>
    friend class Ref;

    std::uint32_t slot;
    std::uint32_t serial;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer(object) {
        if (!object) return;
        slot = static_cast<const Object*>(object)->slot;
        serial = static_cast<const Object*>(object)->serial;
    }
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.Get()) {}

    // The object, or null if there is none any more.
    T* Get() const { return pointer && detail::objectSerials[slot] == serial ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowEmptyRef(typeid(T*));
        return object;
    }

    // Empty if the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;
};

}  // namespace engine
