/*
 * Copies the strings and the move count of `WinPopUp` into the labels, so `TakeSummary` has to run
 * first.
 */
#include "game/table/popups/LevelSummary.h"

#include "engine/ui/Text.h"
#include "game/table/popups/WinPopUp.h"

namespace game {

void LevelSummary::ShowSummary() const {
    _drawText->Content = WinPopUp::DrawMode_String();
    _diffText->Content = WinPopUp::DiffMode_String();
    _timeText->Content = WinPopUp::Time_String();
    _movesText->Content = std::to_string(WinPopUp::Moves);
}

}  // namespace game
