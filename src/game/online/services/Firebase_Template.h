#pragma once

#include "game/foundation/core/Singleton.h"
#include "platform/ServiceCheck.h"

namespace game {

/// The gate to the online services: it runs their dependency check and holds every call back until that
/// has succeeded.
class Firebase_Template : public SingletonPersistant<Firebase_Template> {
public:
    static inline bool DependenciesValid = false;
    static inline Signal<platform::DependencyStatus> OnDependenciesChecked;
    static inline Signal<> OnDependenciesValid;

    /// Starts the check. `callback` is called when it has ended, whatever its result.
    virtual void Initialize(Action callback);

    /// Runs `act` now if the services are ready, and otherwise once they are. Without a gate to wait in,
    /// or after a failed check, it never runs.
    static void DoFirebaseAction(Action act);
    /// Runs `act` a frame after the services are seen to be ready.
    void WaitDependencies(Action act);

private:
    void OnChecked(platform::DependencyStatus status, const Action& callback);
    Routine RunWhenValid(Action act);

    bool failed_ = false;
};

}  // namespace game
