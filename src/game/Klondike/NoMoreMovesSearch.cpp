#include "game/Klondike/NoMoreMovesSearch.h"

#include <algorithm>

#include "game/Klondike/Klondike_Tableau.h"

namespace game {
namespace {

Klondike_Tableau SilentCopy(const Klondike_Tableau& position) {
    Klondike_Tableau copy(position, /*copyQueue=*/false);
    copy.NoEvents = true;
    return copy;
}

/// How many positions, the present one included, show every card that drawing can bring into play.
int PassCount(const Klondike_Tableau& position) {
    const int cards = position.MainDeck.Count() + position.OutDeck.Count();
    if (position.DrawMode != DrawModeEnum::Three) return cards + 1;
    // Once a card has left the waste the triples fall differently in the next round, so the rest of this
    // round, the recycling and a whole further round are needed.
    const auto draws = [](int count) { return (count + 2) / 3; };
    return 1 + draws(position.MainDeck.Count()) + 1 + draws(cards);
}

bool Contains(const std::vector<Hint>& list, const Hint& hint) {
    return std::ranges::any_of(list, [&](const Hint& entry) { return entry.Equal(hint); });
}

/// Turns a special move into its entry of the skip list, and that entry back into the move.
Hint Reverse(const Hint& hint) {
    HintType type = hint.Type;
    if (hint.Type == HintType::FinalToColumns) type = HintType::ColumnsToFinal;
    if (hint.Type == HintType::ColumnsToFinal) type = HintType::FinalToColumns;
    return {type, hint.To, hint.From};
}

/// Whether `next` makes use of what the special move `last` has changed.
bool FollowsUp(const Hint& last, const Hint& next) {
    if (last.Type == HintType::MidColumn)
        return next.To.Deck_Index == last.From.Deck_Index && !next.From.InColumn();
    const bool sameFoundation =
        next.Type == HintType::FinalToColumns && next.From.Deck_Index == last.From.Deck_Index;
    return sameFoundation || next.To.Deck_Index == last.To.Deck_Index;
}

bool IsWorthTrying(const Klondike_Tableau& position, const Hint& hint, const std::vector<Hint>& skip) {
    if (hint.Type != HintType::MidColumn && hint.Type != HintType::FinalToColumns) return false;
    if (!skip.empty() && !FollowsUp(Reverse(skip.back()), hint)) return false;
    return !Contains(skip, hint) && position.GetCardAt(hint.From)->Number > PokerCard_Number_Enum::Two;
}

/// Keeps the entries of `skip` pointing at the foundation cards that `runMove` carries along.
void FixSkipHints(std::vector<Hint>& skip, const Hint& runMove) {
    for (Hint& entry : skip) {
        if (entry.Type == HintType::ColumnsToFinal && entry.From.Deck_Index == runMove.From.Deck_Index)
            entry.From = runMove.To.Above(entry.From.Card_Index - runMove.From.Card_Index);
    }
}

}  // namespace

bool NoMoreMovesSearch::FindsMove(const Klondike_Tableau& position) {
    return NoMoreMovesSearch().Search(position, 0, {});
}

bool NoMoreMovesSearch::Search(const Klondike_Tableau& position, int depth, const SkipList& skip) {
    if (depth >= std::max(NO_MORE_MOVES_MAX_DEPTH - noMoreMovesComplexity, kMinDepth)) return false;

    Klondike_Tableau copy = SilentCopy(position);
    for (int passes = PassCount(position); passes > 0; --passes) {
        const std::vector<Hint> hints = copy.GenerateHints(/*noMoreMovesConfig=*/false, /*mergeAlone=*/true);
        if (hints.empty()) break;
        const auto first =
            std::ranges::find_if(hints, [&](const Hint& hint) { return !Contains(skip, hint); });
        if (first == hints.end()) return false;
        if (first->Type != HintType::Draw) return true;
        copy.CicleCardsInMainDeck();
    }
    return TrySpecialMoves(position, depth + 1, skip);
}

bool NoMoreMovesSearch::TrySpecialMoves(const Klondike_Tableau& position, int depth, const SkipList& skip) {
    const HintSet candidates = position.GetHints_NoMoreMoves(/*mergeAlone=*/false);
    noMoreMovesComplexity = std::max(noMoreMovesComplexity, 2 * static_cast<int>(candidates.Hints().size()));

    for (const Hint& hint : candidates.Hints()) {
        if (!IsWorthTrying(position, hint, skip)) continue;
        Klondike_Tableau next = SilentCopy(position);
        next.MoveCardTo(next.GetCardAt(hint.From), hint.To, /*Force=*/false, /*DoChecks=*/false);
        SkipList nextSkip = skip;
        nextSkip.push_back(Reverse(hint));
        if (hint.Type == HintType::MidColumn) FixSkipHints(nextSkip, hint);
        if (Search(next, depth, nextSkip)) return true;
    }
    return false;
}

}  // namespace game
