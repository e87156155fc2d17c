#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// The labels with which the win pop-up and the pause panel sum up a level.
struct LevelSummary {
    Ref<Text> _drawText, _diffText, _timeText, _movesText;

    /// Fills them from the profile, and from the time and the moves that `WinPopUp` holds.
    void ShowSummary() const;
};

}  // namespace game
