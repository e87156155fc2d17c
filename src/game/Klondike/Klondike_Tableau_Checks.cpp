// Judging the position: the end checks and the hints.
#include <algorithm>

#include "game/Klondike/DeadEndCheck.h"
#include "game/Klondike/HintGenerators.h"
#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/Klondike/NoMoreMovesSearch.h"
#include "game/Klondike/PokerConfig.h"
#include "game/foundation/core/Trace.h"

namespace game {

void Klondike_Tableau::RunGameChecks() const {
    if (NoEvents) return;
    if (WinCheck()) {
        Trace::Log("Game Won");
        Fire<GEVent_Game_Win>("Game: game Won", false);
    } else if (finishableCheck()) {
        Trace::Log("Game is Finishable!!");
        Fire<GEVent_Game_GameIsFinishable>("Game: game is Finishable now", false);
    } else if (noMovesCheck()) {
        // The quick search misses moves that take a few steps to pay off, such as a foundation's King to an
        // empty column for a card to go on.
        if (!changes_) changes_ = std::make_shared<int>(0);
        DeadEndCheck::Confirm(*this, changes_, [] {
            Trace::Log("Game has no more moves");
            Fire<GEVent_Game_NoMoves>("Game: game has no more Moves", false);
        });
    }
}

bool Klondike_Tableau::WinCheck() const {
    return MainDeck.Empty() && OutDeck.Empty() && std::ranges::all_of(ColumnsDeck, &PokerDeck::Empty);
}

bool Klondike_Tableau::finishableCheck() const {
    const bool everyCardInReach = DrawMode == DrawModeEnum::One ||
                                  (DrawMode == DrawModeEnum::Three && MainDeck.Count() + OutDeck.Count() < 2);
    return everyCardInReach && AllColumnsCardsUnTurn();
}

bool Klondike_Tableau::AllColumnsCardsUnTurn() const {
    return std::ranges::all_of(
        ColumnsDeck, [](const PokerDeck& column) { return std::ranges::all_of(column.Cards, &Card::Shown); });
}

bool Klondike_Tableau::noMovesCheck() const {
    return !NoMoreMovesSearch::FindsMove(*this);
}

void Klondike_Tableau::Changed(bool withinTheStocksCycle) {
    ResetHints();
    // Draws, recycles and their undoing go round one cycle of positions, which all share one verdict.
    if (changes_ && !withinTheStocksCycle) ++*changes_;
}

HintSet Klondike_Tableau::GetHints(bool mergeAlone) {
    if (!hints_) hints_.emplace(GenerateHints(false, mergeAlone));
    return *hints_;
}

HintSet Klondike_Tableau::GetHints_NoMoreMoves(bool mergeAlone) const {
    return HintSet(GenerateHints(true, mergeAlone));
}

std::vector<Hint> Klondike_Tableau::GenerateHints(bool noMoreMovesConfig, bool mergeAlone) const {
    const auto& entries =
        noMoreMovesConfig ? PokerConfig().HintConfigs_noMoreMoves : PokerConfig().HintConfigs;
    std::vector<Hint> hints;
    for (const HintConfig& entry : entries) {
        if (entry.Active && (mergeAlone || !entry.OnlyShownWhenAlone)) AppendHints(entry.Type, *this, hints);
    }
    if (mergeAlone) return hints;
    for (const HintConfig& entry : entries) {
        if (entry.Active && entry.OnlyShownWhenAlone && hints.empty()) AppendHints(entry.Type, *this, hints);
    }
    return hints;
}

}  // namespace game
