#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/Prelude.h"

namespace game {

/// Where a card lies. As the target of a move it names the slot just above the pile's top card.
struct PokerCardPosition {
    PokerPosition_Deck_Enum PokerPosition_Deck = PokerPosition_Deck_Enum::MainDeck;
    /// Which column or foundation, from the left. The stock and the waste ignore it.
    int Deck_Index = 0;
    /// 0 is the bottom of the pile.
    int Card_Index = 0;

    static PokerCardPosition Stock(int card) { return {PokerPosition_Deck_Enum::MainDeck, 0, card}; }
    static PokerCardPosition Waste(int card) { return {PokerPosition_Deck_Enum::OutDeck, 0, card}; }
    static PokerCardPosition Column(int pile, int card) {
        return {PokerPosition_Deck_Enum::Columns, pile, card};
    }
    static PokerCardPosition Foundation(int pile, int card) {
        return {PokerPosition_Deck_Enum::FinalDecks, pile, card};
    }

    bool InStock() const { return PokerPosition_Deck == PokerPosition_Deck_Enum::MainDeck; }
    bool InWaste() const { return PokerPosition_Deck == PokerPosition_Deck_Enum::OutDeck; }
    bool InColumn() const { return PokerPosition_Deck == PokerPosition_Deck_Enum::Columns; }
    bool InFoundation() const { return PokerPosition_Deck == PokerPosition_Deck_Enum::FinalDecks; }
    /// The place so many cards higher in the same pile; lower for a negative count.
    PokerCardPosition Above(int cards) const { return {PokerPosition_Deck, Deck_Index, Card_Index + cards}; }
    /// Whether a card could ever lie here.
    bool IsPossible() const;

    bool operator==(const PokerCardPosition&) const = default;
    /// "Columns[3][5]"
    std::string ToString() const;
    void Fields(Archive& ar);
};

}  // namespace game
