#pragma once

#include "game/Prelude.h"

namespace game {

/// For a program that plays in the player's place, and starts its own sessions.
class PokerBot : public Component {
public:
    /// The table then skips the rate prompt, the session's start and the gesture tutorial.
    static inline bool PokerBotIsACTIVE = false;
};

}  // namespace game
