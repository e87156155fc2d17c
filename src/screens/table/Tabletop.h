#pragma once

#include "screens/Theme.h"

namespace game {
class GameController;
class QueueController;
}  // namespace game

namespace screens {

/// The world of the game scene: its camera, the piles, the cards, their input and their sounds. The camera
/// is on the child "Camera" of `root`.
void BuildTabletop(Object& root, GameController& game, QueueController& undo);

}  // namespace screens
