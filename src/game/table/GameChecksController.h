#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/Prelude.h"

namespace game {

class Klondike_Tableau;
struct GEvent_Game_Initialize1;

/// Answers the tableau's end checks: it offers to finish a game that is as good as won, and a restart when no
/// move is left.
class GameChecksController : public Component {
public:
    /// Takes the table from the player and plays every card home. The position must be finishable.
    void StartFinishAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeTableau(const GEvent_Game_Initialize1& event);
    void FinishIfWon();
    void FinishableGame_Listener();
    void AutoCompleteAnswered(bool accepted);
    void noMoreMoves_Listener();
    Routine PlayCardsHome();
    bool tryMoveCard(int rankIndex, PokerCard_Suit_Enum suit);

    std::shared_ptr<Klondike_Tableau> tableau;
};

}  // namespace game
