#pragma once

#include "game/Klondike/deals/ShuffleAlgorithm.h"

// The deals that are left to chance, but for what they refuse to bury.
namespace game {

class Shuffle_NormalShuffle : public ShuffleAlgorithm {
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// No ace lies face down in a column.
class Shuffle_DontBuryAces : public ShuffleAlgorithm {
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// No ace lies face down in a column, and every king does.
class Shuffle_DontBuryAcesBuryKings : public ShuffleAlgorithm {
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// As far as the cards allow, none lies anywhere above a card that it could be played on.
class Shuffle_DontBuryNextCard : public ShuffleAlgorithm {
public:
    /// Takes from `deck` the topmost card that fits on none of `toAvoid`, or else the bottom card.
    static CardPtr GiveMeValidCardToBury(CardList& deck, const CardList& toAvoid);

private:
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

}  // namespace game
