/*
 * Builds, searches, copies and shuffles a pile, whose cards are held by shared pointers.
 */
#include "game/Klondike/PokerDeck.h"

#include "game/foundation/core/Extensions.h"

namespace game {

PokerDeck PokerDeck::DefaultPokerKlondikeDeck() {
    PokerDeck deck;
    for (const PokerCard_Suit_Enum suit : kSuits) {
        for (int number = 1; number <= static_cast<int>(PokerCard_Number_Enum::K); ++number)
            deck.Cards.push_back(std::make_shared<PokerCard>(number, suit));
    }
    return deck;
}

// The search runs from the bottom, so of two equal cards the lower one is returned.
CardPtr PokerDeck::GetCard(PokerCard_Suit_Enum suit, PokerCard_Number_Enum number) const {
    for (const CardPtr& card : Cards) {
        if (card->Suit == suit && card->Number == number) return card;
    }
    return nullptr;
}

PokerDeck PokerDeck::HardCopy() const {
    PokerDeck copy;
    copy.Cards.reserve(Cards.size());
    for (const CardPtr& card : Cards)
        copy.Cards.push_back(std::make_shared<PokerCard>(card->Number, card->Suit, card->Shown));
    return copy;
}

CardList& PokerDeck::ShuffleDeck() {
    Extensions::Shuffle(Cards);
    return Cards;
}

void PokerDeck::Fields(Archive& ar) {
    ar.Field("_cards", Cards);
    // The other methods follow these pointers without a test, so null entries in stored data are
    // dropped here.
    if (ar.Reading()) std::erase(Cards, nullptr);
}

}  // namespace game
