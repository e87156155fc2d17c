#pragma once

#include "game/Prelude.h"

namespace game {

/// The settings record of the rate prompt. The presets are aliases of standard pop-ups.
struct RateSettings {
    /// For the manager's two-step prompt only; the card table's levels come from remote configuration.
    std::vector<int> RateLevels;
    /// Asks whether the player likes the game.
    std::string PopUpPreset_first;
    /// Asks for the rating. This is the one that the card table shows.
    std::string PopUpPreset_second_Android;
    std::string PopUpPreset_second_IOS;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, RateLevels, PopUpPreset_first, PopUpPreset_second_Android, PopUpPreset_second_IOS);
    }
};

}  // namespace game
