#pragma once

#include "game/Klondike/Hint.h"

namespace game {

class Klondike_Tableau;

/// Appends the hints of one kind that the position offers, by source and then by target from the left.
void AppendHints(HintType type, const Klondike_Tableau& tableau, std::vector<Hint>& hints);

}  // namespace game
