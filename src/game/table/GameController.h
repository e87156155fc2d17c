#pragma once

#include "game/Prelude.h"

namespace game {

/// The controller of the card table.
class GameController : public Component {
public:
    /// Raised when the animations end. Every `SetRunningAnimation` empties it.
    static inline Signal<> OnRunningAnimationsEnd;

    /// A deal or an autocomplete run is playing. Meanwhile the screen does not turn.
    static bool RunningAnimation() { return runningAnimations_; }
    static void SetRunningAnimation(bool running);

private:
    static inline bool runningAnimations_ = false;
};

}  // namespace game
