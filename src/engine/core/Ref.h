#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Names one life of a `Tracked` thing. A slot is reused, its generation never.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Alive() const;
    bool operator==(const Handle&) const = default;
};

/// Base of whatever a `Ref` may point at or a subscription may belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle Identity() const { return handle_; }

private:
    friend class Object;

    /// Empties every `Ref` to this ahead of its destructor.
    void Expire();

    Handle handle_;
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that may be kept across frames: it reads as null once its target is destroyed.
/// Following an empty one throws `std::logic_error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->Identity() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T&&) = delete;
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return handle_.Alive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.Alive()) ThrowEmptyRef();
        return target_;
    }

private:
    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace engine
