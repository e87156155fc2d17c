/*
 * Decides which card may lie on which by rank, suit and colour, and gives a card its text and
 * stored form.
 */
#include "game/Klondike/PokerCard.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

bool PokerCard::IsPossible() const {
    // Both are checked because a card can be built from any int.
    return Number >= PokerCard_Number_Enum::Ace && Number <= PokerCard_Number_Enum::K &&
           std::ranges::count(kSuits, Suit) > 0;
}

bool PokerCard::FitsInColumnOn(const PokerCard* below) const {
    if (!below) return Number == PokerCard_Number_Enum::K;
    // A black 6 fits on a red 7, as 6 == 7 - 1 and the colours differ.
    return Number_int() == below->Number_int() - 1 && IsRed() != below->IsRed();
}

bool PokerCard::FitsInFoundationOn(const PokerCard* below) const {
    if (!below) return Number == PokerCard_Number_Enum::Ace;
    return Number_int() == below->Number_int() + 1 && Suit == below->Suit;
}

std::string PokerCard::ToString() const {
    return fmt::format("{}({}) {}", NameOf(Number), Number_int(), NameOf(Suit));
}

void PokerCard::Fields(Archive& ar) {
    ar.Field("_shown", Shown);
    ar.Field("_Suit", Suit);
    ar.Field("_Number", Number);
    ar.Field("_position", Position);
}

}  // namespace game
