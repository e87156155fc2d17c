#pragma once

#include "game/Klondike/PokerDeckStore.h"

namespace game {

/// What a card view needs to know about its table. The numbers are those of `PokerConfig`.
struct CardEntityParameters {
    Sprite backSprite;
    std::shared_ptr<PokerDeckStore> deckStore;
    float moveSpeed = 0;
    float moveRadius = 0;
    float turnSpeed = 0;
    float dragSpeedMultiplier = 0;
    DrawModeEnum mode = DrawModeEnum::One;
    std::function<int(PokerPosition_Deck_Enum, int)> getMaxDeckFunc;

    /// The number of cards on a pile, or -1.
    int GetMaxDeck(PokerPosition_Deck_Enum kind, int index) const {
        return getMaxDeckFunc ? getMaxDeckFunc(kind, index) : -1;
    }
};

}  // namespace game
