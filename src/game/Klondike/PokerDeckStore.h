#pragma once

#include "engine/render/Sprite.h"
#include "game/Klondike/KlondikeEnums.h"
#include "game/Prelude.h"

namespace game {

/// `Smart` gives a shadow only to the cards of a pile that need one.
enum class CardShadowModeEnum { None, Smart, FullShadows };

/// The face of one card.
struct PokerCardStore {
    PokerCard_Suit_Enum Suit = PokerCard_Suit_Enum::Clubs;
    PokerCard_Number_Enum Number = PokerCard_Number_Enum::Ace;
    engine::Sprite Sprite;

    int Number_int() const { return static_cast<int>(Number); }

    void Fields(Archive& ar) {
        ar.Field("_Suit", Suit);
        ar.Field("_Number", Number);
        ar.Field("_sprite", Sprite);
    }
};

/// One set of card faces.
struct PokerDeckStore {
    std::vector<PokerCardStore> Deck;
    Sprite Shadow;
    CardShadowModeEnum ShadowMode = CardShadowModeEnum::None;

    /// Null when the set lacks the card.
    const PokerCardStore* GetCard(PokerCard_Suit_Enum suit, PokerCard_Number_Enum number) const {
        for (const PokerCardStore& card : Deck) {
            if (card.Suit == suit && card.Number == number) return &card;
        }
        return nullptr;
    }

    void Fields(Archive& ar) {
        ar.Field("_deck", Deck);
        RECORD_FIELDS(ar, Shadow, ShadowMode);
    }
};

}  // namespace game
