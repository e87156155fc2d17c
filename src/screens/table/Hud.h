#pragma once

#include "screens/Theme.h"

namespace game {
class GameController;
}

namespace screens {

/// The level, the moves, the time, the bar of buttons and the hint label, laid out for both orientations
/// around the cards and above the banner.
void AddHud(Object& canvas, GameController& game);

}  // namespace screens
