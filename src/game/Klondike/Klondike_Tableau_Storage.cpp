// The stored form, and the checks on a game that was read.
#include <algorithm>
#include <set>

#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

/// Far beyond any real game, and far enough from the largest `int` for two counters to be added.
constexpr int kMostMoves = 100'000'000;

bool IsPossibleCount(int moves) {
    return moves >= 0 && moves <= kMostMoves;
}

// Both counts are needed: 52 cards with one ace twice give only 51 distinct pairs.
bool IsWholeDeck(const PokerDeck& deck) {
    std::set<std::pair<PokerCard_Suit_Enum, PokerCard_Number_Enum>> distinct;
    for (const CardPtr& card : deck.Cards) distinct.emplace(card->Suit, card->Number);
    return deck.Count() == kCardsInDeck && distinct.size() == kCardsInDeck;
}

// An empty foundation passes; a first card is tested against null, meaning nothing below it.
bool IsBuiltUpFromAce(const PokerDeck& foundation) {
    const PokerCard* below = nullptr;
    for (const CardPtr& card : foundation.Cards) {
        if (!card->FitsInFoundationOn(below)) return false;
        below = card.get();
    }
    return true;
}

}  // namespace

void Klondike_Tableau::Fields(Archive& ar) {
    ar.Field("_allCardsDeck", AllCardsDeck);
    ar.Field("NoEvents", NoEvents);
    ar.Field("drawmode", DrawMode);
    ar.Field("_queue", Queue);
    ar.Field("_MoveIndex", MoveIndex);
    ar.Field("_MovesNotRegistered", MovesNotRegistered);
    if (ar.Reading()) OnAfterDeserialize();
}

void Klondike_Tableau::OnAfterDeserialize() {
    Changed();
    readMisplacedCard_ = false;
    ForEachPile([](PokerDeck& pile, PokerCardPosition) { pile.Cards.clear(); });
    for (const CardPtr& card : AllCardsDeck.Cards) {
        // A rejected card stays in `AllCardsDeck` but lies in no pile.
        if (PokerDeck* pile = PileAt(card->Position); pile && card->IsPossible()) {
            pile->Cards.push_back(card);
        } else {
            readMisplacedCard_ = true;
        }
    }
    ForEachPile([this](PokerDeck& pile, PokerCardPosition bottom) {
        std::ranges::stable_sort(pile.Cards, {},
                                 [](const CardPtr& card) { return card->Position.Card_Index; });
        // After sorting, indexes must run 0, 1, 2 and so on. Both a gap (0, 2) and a shared slot
        // (0, 1, 1) show up as a mismatch. This has to precede the renumbering, which would hide
        // it.
        for (int index = 0; index < pile.Count(); ++index)
            readMisplacedCard_ |= pile.Cards[index]->Position.Card_Index != index;
        FixPositionsInDeck(bottom);
    });
}

bool Klondike_Tableau::IsSound() const {
    const bool knownDrawMode = DrawMode == DrawModeEnum::One || DrawMode == DrawModeEnum::Three;
    // The replay of the undo records comes last, so it runs only on a game that passed the cheaper
    // tests.
    return !readMisplacedCard_ && !NoEvents && knownDrawMode && IsPossibleCount(MoveIndex) &&
           IsPossibleCount(MovesNotRegistered) && IsWholeDeck(AllCardsDeck) &&
           std::ranges::all_of(FinalDecks, IsBuiltUpFromAce) && CanUndoEverything();
}

bool Klondike_Tableau::CanUndoEverything() const {
    Klondike_Tableau copy(*this, /*copyQueue=*/true);
    copy.NoEvents = true;
    // The copy's counter starts at 0, which would make the first record look too new.
    copy.MoveIndex = MoveIndex;
    while (!copy.Queue.empty()) {
        const int newest = copy.Queue.back().MoveIndex;
        // Going back, move numbers must keep falling: 3, 5, 3 fails at the 5.
        if (newest < 0 || newest >= copy.MoveIndex) return false;
        // Skips moves without records. With records at 3 and 7 and a counter of 10, it is set to
        // 8, undone to 7, then set to 4. Every round thus removes at least one record, and the
        // loop ends.
        copy.MoveIndex = newest + 1;
        if (!copy.UndoLastMove()) return false;
    }
    // Undoing does not apply the rules of play, so the foundations are checked again at the
    // starting position.
    return std::ranges::all_of(copy.FinalDecks, IsBuiltUpFromAce);
}

void Klondike_Tableau::IntegrityCheck() const {
    if (AllCardsDeck.Count() < kCardsInDeck) Trace::LogError("AllCardsDeck Cards are not 52!");
}

}  // namespace game
