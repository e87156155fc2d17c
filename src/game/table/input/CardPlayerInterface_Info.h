#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/Prelude.h"

namespace game {

class CardPlayerInterface;

/// The tags of the table's hit areas.
namespace tag {
inline constexpr const char* kCard = "Card";
inline constexpr const char* kStock = "Deck_MainDeck";
inline constexpr const char* kWaste = "Deck_OurDeck";
inline constexpr const char* kColumn = "Deck_Columns";
inline constexpr const char* kFoundation = "Deck_FinalDeck";
}  // namespace tag

/// A card, or the place of a pile where no card covers it.
enum class RayCastDetectedPoker { Other, Card, MainDeck, OutDeck, ColumnDeck, FinalDeck };

constexpr RayCastDetectedPoker convert_PokerPositionToRayCastDetect(PokerPosition_Deck_Enum kind) {
    const int number = static_cast<int>(kind);
    return number >= 0 && number <= 3 ? static_cast<RayCastDetectedPoker>(number + 2)
                                      : RayCastDetectedPoker::Other;
}

/// What lies under the pointer.
struct CardPlayerInterface_Info {
    RayCastDetectedPoker DetectedType = RayCastDetectedPoker::Other;
    Ref<CardPlayerInterface> Card{};
    /// In the world.
    Vec2 HitPoint{0};
    /// Which column's or foundation's place; else -1.
    int MultiDeckIndex = -1;
};

}  // namespace game
