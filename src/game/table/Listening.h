#pragma once

namespace game {

/// Registers or unregisters a listener, so that one list serves a component's enable and disable hooks.
template <class Event, class Owner, class Method>
void SetListening(bool listening, Owner* owner, Method method) {
    if (listening) {
        Event::RegisterListener(owner, method);
    } else {
        Event::UnregisterListener(owner, method);
    }
}

}  // namespace game
