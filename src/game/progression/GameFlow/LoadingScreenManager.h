#pragma once

#include "game/Prelude.h"

namespace game {

/// The game's loading screen.
class LoadingScreenManager : public Component {
public:
    /// An interstitial was asked to show and has not closed yet.
    static inline bool WaitInterstitial = false;
};

}  // namespace game
