#pragma once

#include <stdexcept>

#include "game/Prelude.h"

namespace game {

/// The typed event bus. An event class `T` derives from `GEvent<T>`; a firer fills a new object and fires
/// it once, and the listeners of that class hear it at once, in the order of their registration.
template <class T>
class GEvent {
public:
    /// For logs.
    std::string Description;
    /// False for what the system caused rather than the player.
    bool UserEvent = true;

    /// Takes what `Signal::Add` takes: an owner with a member function or a callable, or a function. The
    /// listener takes a `const T&`, or nothing.
    template <class... Listener>
    static void RegisterListener(Listener... listener) {
        listeners.Add(std::move(listener)...);
    }

    template <class... Listener>
    static void UnregisterListener(Listener... listener) {
        listeners.Remove(listener...);
    }

    static void UnregisterAll(const Tracked* owner) { listeners.RemoveAll(owner); }

    void FireEvent() {
        if (std::exchange(hasFired, true)) {
            throw std::logic_error(
                "This event has already fired, to prevent infinite loops you can't refire an event");
        }
        listeners.Raise(static_cast<const T&>(*this));
    }

private:
    static inline Signal<const T&> listeners;
    bool hasFired = false;
};

/// Fires an event that has no fields of its own.
template <class T>
void Fire(std::string description, bool userEvent = true) {
    T event;
    event.Description = std::move(description);
    event.UserEvent = userEvent;
    event.FireEvent();
}

/// Ends every subscription that `owner` has to these events.
template <class... Events>
void UnregisterFrom(const Tracked* owner) {
    (Events::UnregisterAll(owner), ...);
}

struct DebugEvent : GEvent<DebugEvent> {
    int VerbosityLevel = 0;
};

}  // namespace game
