#pragma once

#include "game/Klondike/PokerCard.h"

namespace game {

/// Which ends a column's face-up run has: none, a single card, or two different ones.
enum class ColumnUnTurnedType { Null, OnlyFirst, Both };

/// A snapshot of the ends of one column's face-up run. An absent end reads as a face-down ace of clubs at the
/// bottom of the stock.
struct ColumnUnTurnedParity {
    ColumnUnTurnedType Type = ColumnUnTurnedType::Null;
    /// The lowest face-up card.
    PokerCard FirstCard{PokerCard_Number_Enum::Ace, PokerCard_Suit_Enum::Clubs};
    /// The top card.
    PokerCard LastCard = FirstCard;

    bool _Equals(const ColumnUnTurnedParity& b) const {
        const auto same = [](const PokerCard& x, const PokerCard& y) {
            return x.Number == y.Number && x.Suit == y.Suit && x.Position == y.Position && x.Shown == y.Shown;
        };
        return Type == b.Type && same(FirstCard, b.FirstCard) && same(LastCard, b.LastCard);
    }
};

}  // namespace game
