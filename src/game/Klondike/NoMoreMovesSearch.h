#pragma once

#include "game/Klondike/Hint.h"

namespace game {

class Klondike_Tableau;

/// Looks for a useful move, on copies of a position: it draws through the stock until a hint other than a
/// draw shows up, and failing that tries short chains of special moves that may prepare one (a part of a
/// run to another column, a foundation card back to a column). It is bounded, so it can miss a long chain.
class NoMoreMovesSearch {
public:
    static bool FindsMove(const Klondike_Tableau& position);

private:
    /// The reverse of each special move made so far. Merely taking one back is no useful move.
    using SkipList = std::vector<Hint>;

    static constexpr int NO_MORE_MOVES_MAX_DEPTH = 10;
    static constexpr int kMinDepth = 2;

    bool Search(const Klondike_Tableau& position, int depth, const SkipList& skip);
    bool TrySpecialMoves(const Klondike_Tableau& position, int depth, const SkipList& skip);

    /// Twice the most special moves that one position has offered. It is taken off the depth.
    int noMoreMovesComplexity = 0;
};

}  // namespace game
