#pragma once

#include "DrawnGame.h"

/// The scenes that more than one group of benchmarks plays on a drawn game.
namespace bench::scenes {

/// The deal of a new level, from the menu.
void Deal(DrawnGame& game);
/// A King dragged from the longest column onto another, and the cards settling.
void Drag(DrawnGame& game);
/// The autocomplete of a level that is all but won, and the win pop-up.
void Win(DrawnGame& game);

}  // namespace bench::scenes
