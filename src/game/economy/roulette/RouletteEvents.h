#pragma once

#include "game/economy/roulette/RewardData.h"
#include "game/foundation/core/GEvent.h"

namespace game {

struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

/// For an offer of hints, which the game does not make.
struct GEvent_RoulettePopUp_HintSales : GEvent<GEvent_RoulettePopUp_HintSales> {
    int amount = 0;
    bool animated = false;
};

/// Also fired by a chest that had nothing to show. The fields are those of a rewarded chest.
struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {
    bool RewardWatched = false;
    std::optional<RewardData> RewardedData;
};

}  // namespace game
