/*
 * Derives a tile's progress from its level states; nothing is cached, so each call walks the
 * levels again.
 */
#include "game/progression/levelmap/TileState.h"

namespace game {

std::vector<int> TileState::CompletedLevels() const {
    std::vector<int> completed;
    for (const auto& [id, level] : LevelsState_Dictionary) {
        if (level.State == LevelStateEnum::Beated) completed.push_back(level.Level_ID);
    }
    return completed;
}

bool TileState::AllLevelsCompleted() const {
    return std::ssize(CompletedLevels()) == LevelsState_Dictionary.Count();
}

bool TileState::CanBeEntered(UnlockLevelModeEnum mode) const {
    // A beaten tile is refused only under NextLevelForced; a locked one is refused in every mode.
    if (State == TileStateEnum::Beated) return mode != UnlockLevelModeEnum::NextLevelForced;
    return State == TileStateEnum::Unlocked;
}

}  // namespace game
