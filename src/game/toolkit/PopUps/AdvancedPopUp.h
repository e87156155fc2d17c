#pragma once

#include "game/Prelude.h"

namespace game {

/// Base of the full-screen pop-ups, on the root of their templates. A pop-up is open while its object is
/// active. At start-up each is also active for one unseen frame, without `InitializePopUp`.
class AdvancedPopUp : public Component {
public:
    /// The back key calls `ClosePopUp`.
    bool AndroidBackClosable = false;

    /// Starts closing, which ends by deactivating the object. The back key may call it again meanwhile.
    virtual void ClosePopUp() = 0;
    /// Called at every show, right after the object was activated.
    virtual void InitializePopUp() = 0;

    /// Runs `continuation` once no interstitial is pending, which may be at once, or else after half a
    /// second of game time.
    RoutineHandle WaitInterstitial(Action continuation);

protected:
    static Routine _waitInterstitial(Action continuation);
};

}  // namespace game
