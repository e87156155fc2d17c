#pragma once

#include "game/Prelude.h"

namespace game {

/// A signal that holds each handler once, at the place of its first subscription.
template <class... Args>
class HandlerSet : private Signal<Args...> {
public:
    using Signal<Args...>::Raise;
    using Signal<Args...>::Remove;
    using Signal<Args...>::Clear;

    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        const auto same = [&](const auto& listener) {
            return listener.owner == owner->Identity() && listener.key == this->KeyOf(method);
        };
        if (this->listeners_ && std::ranges::any_of(*this->listeners_, same)) return;
        Signal<Args...>::Add(owner, method);
    }
};

}  // namespace game
