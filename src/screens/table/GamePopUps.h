#pragma once

#include "screens/Theme.h"

namespace game {
struct LevelSummary;
}

namespace screens {

/// The start, win, restart, autocomplete and gesture pop-ups.
void RegisterGamePopUps();

/// Four tiles for a level's time, moves, draw mode and difficulty, whose labels go into `summary`.
void AddSummary(Object& parent, LevelSummary& summary);

}  // namespace screens
