#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

/// Calls a callback that may be empty.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Empties a one-shot callback and then calls it, so that it may set itself again.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args) {
    Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

/// Wraps `callback` so that it does nothing once `owner` is destroyed.
template <class F>
auto WhileAlive(const Tracked* owner, F callback) {
    return [owner = owner->Identity(), callback = std::move(callback)](auto&&... args) {
        if (owner.Alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    /// Removes every subscription of `owner`.
    void RemoveAll(const Tracked* owner);
    void Clear() { listeners_.reset(); }
    bool Empty() const;

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;
    struct Listener {
        std::optional<Handle> owner;
        Key key;
        std::shared_ptr<const void> callback;

        bool Alive() const { return !owner || owner->Alive(); }
    };

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }
    void Append(const Tracked* owner, Key key, std::shared_ptr<const void> callback);
    void RemoveLast(const Tracked* owner, Key key);

    // Replaced whole on every change, so that a delivery keeps the list it began with.
    std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// A list of callbacks, called in the order in which they were added. A subscription ends with its
/// owner. A listener takes either all of the signal's arguments or none. Main thread only.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Subscribes a member function of `owner`. Added twice, it is called twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner, KeyOf(method), Wrap(std::bind_front(method, owner)));
    }

    /// Subscribes a callable for as long as `owner` lives; `RemoveAll` ends it sooner.
    template <class F>
    requires(!std::is_member_function_pointer_v<F>) void Add(const Tracked* owner, F callback) {
        Append(owner, {}, Wrap(std::move(callback)));
    }

    /// Subscribes a free or class-level function.
    template <class... Params>
    void Add(void (*function)(Params...)) {
        Append(nullptr, KeyOf(function), Wrap(function));
    }

    /// Subscribes a callable that has no owner. It must hold nothing that can dangle.
    template <class F>
    void AddUnowned(F callback) {
        Append(nullptr, {}, Wrap(std::move(callback)));
    }

    /// Removes the last equal subscription, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }
    template <class... Params>
    void Remove(void (*function)(Params...)) {
        RemoveLast(nullptr, KeyOf(function));
    }

    /// Subscribes at the end of the list, taking back an earlier equal subscription.
    template <class Owner, class Method>
    void AddUnique(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    /// Calls the list as it stands now. A listener's exception ends the delivery and reaches the caller.
    void Raise(Args... args) const {
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.Alive()) (*static_cast<const Callback*>(listener.callback.get()))(args...);
        }
    }

    /// Empties the list and then calls what it held.
    void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

private:
    using Callback = std::function<void(Args...)>;

    template <class F>
    static std::shared_ptr<const void> Wrap(F callback) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return std::make_shared<Callback>(std::move(callback));
        } else {
            return std::make_shared<Callback>(
                [callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }
};

}  // namespace engine
