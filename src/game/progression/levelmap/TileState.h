#pragma once

#include <memory>
#include <vector>

#include "game/foundation/core/SerializableDictionary.h"
#include "game/progression/GameFlow/GameBehaviour.h"

namespace game {

enum class TileStateEnum { Locked, Unlocked, Beated };
enum class LevelStateEnum { Locked, Unlocked, Beated };

/// How far the player has come with one level.
struct LevelState {
    int Level_ID = 0;
    /// The best result in the history, from 0 to 1.
    float Beated = 0;
    LevelStateEnum State = LevelStateEnum::Locked;
};

/// By level id, in the order of the level table.
using LevelStates = SerializableDictionary<int, LevelState>;

/// How far the player has come with one tile, a numbered group of levels on the map.
struct TileState {
    /// From 1.
    int Tile_ID = 0;
    TileStateEnum State = TileStateEnum::Locked;
    LevelStates LevelsState_Dictionary;

    /// The ids of the beaten levels.
    std::vector<int> CompletedLevels() const;
    /// Also true for a tile without levels.
    bool AllLevelsCompleted() const;
    /// Unlocked, or beaten in a mode that lets levels be played again.
    bool CanBeEntered(UnlockLevelModeEnum mode) const;
};

/// By tile number, ascending.
using TileStates = SerializableDictionary<int, std::shared_ptr<TileState>>;

}  // namespace game
