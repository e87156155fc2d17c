#pragma once

#include "game/Klondike/PokerCardPosition.h"

namespace game {

struct Card {
    /// Face up.
    bool Shown = false;
};

/// One playing card. It stays the same object for a whole deal, and its tableau keeps `Position` true.
struct PokerCard : Card {
    PokerCard_Suit_Enum Suit = PokerCard_Suit_Enum::Hearts;
    PokerCard_Number_Enum Number = PokerCard_Number_Enum::Ace;
    PokerCardPosition Position;

    PokerCard() = default;
    PokerCard(PokerCard_Number_Enum number, PokerCard_Suit_Enum suit, bool shown = false)
        : Card{shown}, Suit(suit), Number(number) {}
    PokerCard(int number, PokerCard_Suit_Enum suit, bool shown = false)
        : PokerCard(static_cast<PokerCard_Number_Enum>(number), suit, shown) {}

    int Number_int() const { return static_cast<int>(Number); }
    bool IsRed() const { return static_cast<int>(Suit) < 0; }
    /// Whether a deck has such a card.
    bool IsPossible() const;
    /// The column rule: one rank lower than `below` and of the other colour, or a King on nothing.
    bool FitsInColumnOn(const PokerCard* below) const;
    /// The foundation rule: one rank higher than `below` and of its suit, or an Ace on nothing.
    bool FitsInFoundationOn(const PokerCard* below) const;

    /// "Q(12) Spades"
    std::string ToString() const;
    void Fields(Archive& ar);
};

using CardPtr = std::shared_ptr<PokerCard>;
using CardList = std::vector<CardPtr>;

}  // namespace game
