#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/foundation/core/GEvent.h"

namespace game {

/// What a reward panel tells of its offer.
struct RewardedOffer {
    bool ThrowAnalytics = true;
    std::string origin;
    /// The number of levels won.
    int levelID = 0;
    std::optional<int> RouletteID;
};

struct GEvent_RewardedOptionGaveToPlayer : GEvent<GEvent_RewardedOptionGaveToPlayer>, RewardedOffer {};

/// Fired a frame before the panel answers its owner.
struct GEvent_PlayerWatchedRewarded : GEvent<GEvent_PlayerWatchedRewarded>, RewardedOffer {};

/// The ad that unlocks hint and undo was watched; the origin is then "AdPanel".
struct GEvent_RewardedFinished : GEvent<GEvent_RewardedFinished> {
    std::string Origin;
    DrawModeEnum Mode = DrawModeEnum::One;
    DifficultyEnum Difficulty = DifficultyEnum::Easy;
};

}  // namespace game
