/*
 * Turns enumeration values into names by their distance from the lowest member, with "?" filling
 * the gaps between values.
 */
#include "game/Klondike/KlondikeEnums.h"

#include <cstddef>

namespace game {
namespace {

/// `names` begins with that of the value `first`.
template <class Enum, std::size_t N>
const char* Pick(Enum value, Enum first, const char* const (&names)[N]) {
    // A value below `first` wraps to a huge unsigned number, so one comparison refuses both sides.
    const std::size_t index = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
    return index < N ? names[index] : "?";
}

}  // namespace

const char* NameOf(PokerCard_Suit_Enum suit) {
    // Counted from -2 upwards: Hearts is -1 - (-2) = 1, and the unused 0 falls on the "?" at index
    // 2.
    return Pick(suit, PokerCard_Suit_Enum::Diamonds, {"Diamonds", "Hearts", "?", "Clubs", "Spades"});
}

const char* NameOf(PokerCard_Number_Enum number) {
    return Pick(
        number, PokerCard_Number_Enum::Ace,
        {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "J", "Q", "K"});
}

const char* NameOf(PokerPosition_Deck_Enum kind) {
    return Pick(kind, PokerPosition_Deck_Enum::MainDeck, {"MainDeck", "OutDeck", "Columns", "FinalDecks"});
}

const char* NameOf(DrawModeEnum mode) {
    return Pick(mode, DrawModeEnum::One, {"One", "?", "Three"});
}

const char* NameOf(DifficultyEnum difficulty) {
    return Pick(difficulty, DifficultyEnum::Easy, {"Easy", "Medium", "Hard"});
}

}  // namespace game
