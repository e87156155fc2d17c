#pragma once

#include "game/Klondike/Hint.h"

namespace game {

class Klondike_Tableau;

/// Plays without a table, for measuring the deals and the checks. It runs no end check.
namespace FirstHintPlayer {

struct Outcome {
    bool Won = false;
    /// The game held nothing but draws.
    bool NoMoveAtAll = true;
};

/// Does what `hint` suggests.
void Play(Klondike_Tableau& tableau, const Hint& hint);

/// Takes the first hint until the game is won, or a full pass through the stock brings no other move.
/// `afterMove` is called after every action but a draw.
Outcome PlayOut(Klondike_Tableau& tableau, const Action& afterMove = {});

}  // namespace FirstHintPlayer
}  // namespace game
