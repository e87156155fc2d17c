#pragma once

// The values of these enumerations are stored in save files.
namespace game {

/// The sign is the colour: negative is red.
enum class PokerCard_Suit_Enum { Hearts = -1, Diamonds = -2, Clubs = 1, Spades = 2 };

enum class PokerCard_Number_Enum { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, J, Q, K };

/// The kinds of pile: the stock, the waste, the seven columns and the four foundations.
enum class PokerPosition_Deck_Enum { MainDeck, OutDeck, Columns, FinalDecks };

/// The value is the number of cards in one draw.
enum class DrawModeEnum { One = 1, Three = 3 };

enum class DifficultyEnum { Easy, Medium, Hard };

inline constexpr int kCardsInDeck = 52;
inline constexpr int kColumnCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr PokerCard_Suit_Enum kSuits[] = {PokerCard_Suit_Enum::Clubs, PokerCard_Suit_Enum::Diamonds,
                                                 PokerCard_Suit_Enum::Hearts, PokerCard_Suit_Enum::Spades};

// The name of the member; "?" for a value that is none.
const char* NameOf(PokerCard_Suit_Enum suit);
const char* NameOf(PokerCard_Number_Enum number);
const char* NameOf(PokerPosition_Deck_Enum kind);
const char* NameOf(DrawModeEnum mode);
const char* NameOf(DifficultyEnum difficulty);

}  // namespace game
