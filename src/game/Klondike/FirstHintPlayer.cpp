/*
 * A loop asks the tableau for fresh hints after each action and plays the first, so the order in
 * which hints are generated decides the whole game. It stops when no hint is left, or when the
 * waste would be turned over after a full pass of draws alone.
 */
#include "game/Klondike/FirstHintPlayer.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/Klondike/PokerConfig.h"

namespace game::FirstHintPlayer {

void Play(Klondike_Tableau& tableau, const Hint& hint) {
    switch (hint.Type) {
        case HintType::NullType: break;
        case HintType::Draw: tableau.CicleCardsInMainDeck(); break;
        case HintType::TurnOnColumn:
            tableau.TurnACard(hint.From, /*automatic=*/false, /*Force=*/false);
            break;
        default:
            tableau.MoveCardTo(tableau.GetCardAt(hint.From), hint.To, /*Force=*/false, /*DoChecks=*/false);
    }
}

Outcome PlayOut(Klondike_Tableau& tableau, const Action& afterMove) {
    Outcome outcome;
    // A full pass is one that began with an empty waste.
    bool inFullPass = tableau.OutDeck.Empty();
    while (true) {
        const Hint hint = tableau.GetHints(/*mergeAlone=*/false).GetNextHint();
        const bool recycles = hint.Type == HintType::Draw && tableau.MainDeck.Empty();
        if (hint.Type == HintType::NullType || (recycles && inFullPass)) break;

        Play(tableau, hint);
        if (recycles) inFullPass = true;
        if (hint.Type == HintType::Draw) continue;

        // After a move the card one slot below the source ends its pile: a run that left from
        // index 3 exposes index 2.
        const PokerCardPosition exposed = hint.From.Above(-1);
        if (tableau.PokerConfig().AutoTurn && tableau.checkIfTurnIsLegal(exposed))
            tableau.TurnACard(exposed, /*automatic=*/true, /*Force=*/false);
        // A move made halfway through the stock starts a new count, since the cards already in the
        // waste were passed before it.
        inFullPass = tableau.OutDeck.Empty();
        outcome.NoMoveAtAll = false;
        Call(afterMove);
    }
    outcome.Won = tableau.WinCheck();
    return outcome;
}

}  // namespace game::FirstHintPlayer
