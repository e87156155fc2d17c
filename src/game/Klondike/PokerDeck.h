#pragma once

#include "game/Klondike/PokerCard.h"

namespace game {

/// A pile of cards. A plain copy holds the same card objects.
struct PokerDeck {
    /// Bottom first, so the top card is the last. None is null.
    CardList Cards;

    /// The 52 cards, face down: clubs, diamonds, hearts and spades, each from Ace to King.
    static PokerDeck DefaultPokerKlondikeDeck();

    int Count() const { return static_cast<int>(Cards.size()); }
    bool Empty() const { return Cards.empty(); }
    /// Null for an empty pile.
    PokerCard* Top() const { return Empty() ? nullptr : Cards.back().get(); }
    /// Null when the pile has no such card.
    CardPtr GetCard(PokerCard_Suit_Enum suit, PokerCard_Number_Enum number) const;
    /// A pile of new card objects, whose positions are reset until an owner renumbers them.
    PokerDeck HardCopy() const;
    CardList& ShuffleDeck();

    void Fields(Archive& ar);
};

/// A foundation.
struct PokerDeckFinal : PokerDeck {
    /// The rules neither read nor set it: a foundation takes any suit.
    std::optional<PokerCard_Suit_Enum> Selected_Suit;

    PokerDeckFinal HardCopy() const { return {PokerDeck::HardCopy(), Selected_Suit}; }
};

/// A settings record that stores a pile.
struct Template_PokerDeck {
    PokerDeck Deck;

    void Fields(Archive& ar) { ar.Field("_deck", Deck); }
};

/// The state of a card game.
struct Tableau {
    /// Every card of the deal, whatever pile it lies in: the same objects as the piles hold.
    PokerDeck AllCardsDeck;
};

}  // namespace game
