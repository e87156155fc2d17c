/*
 * Checks a position against the bounds of its kind of pile, and gives its text and stored form.
 */
#include "game/Klondike/PokerCardPosition.h"

#include <fmt/format.h>

namespace game {

bool PokerCardPosition::IsPossible() const {
    // The upper bound is the whole deck, not the height that the pile has at the moment.
    if (Card_Index < 0 || Card_Index >= kCardsInDeck) return false;
    if (InColumn()) return Deck_Index >= 0 && Deck_Index < kColumnCount;
    if (InFoundation()) return Deck_Index >= 0 && Deck_Index < kFoundationCount;
    return InStock() || InWaste();
}

std::string PokerCardPosition::ToString() const {
    return fmt::format("{}[{}][{}]", NameOf(PokerPosition_Deck), Deck_Index, Card_Index);
}

void PokerCardPosition::Fields(Archive& ar) {
    ar.Field("_pokerPosition_Deck", PokerPosition_Deck);
    ar.Field("_deck_Index", Deck_Index);
    ar.Field("_card_Index", Card_Index);
}

}  // namespace game
