#pragma once

#include "game/progression/GameFlow/LevelParameters.h"

namespace game {

/// Where a level lies on the level map.
struct LevelPlace {
    /// Among its tile's levels by ascending id, from 1.
    int RelativeLevel = 0;
    int Tile = 0;
    int LevelsInTile = 0;

    bool operator==(const LevelPlace&) const = default;
};

/// Queries on the level table. While there is no table, numbers are -1 and all else is empty.
class DBReader_Template {
public:
    /// The tables need no further preparation, so this calls back at once.
    static void Initialize(const Action& callback) { Call(callback); }

    static int GetMaxLevel();
    /// Also -1 for a table without rows.
    static int GetMaxTile();
    /// In table order.
    static std::vector<int> GetLevelsAtTile(int tile_ID);
    static std::optional<LevelPlace> GetRelativeLevelAndTile(int levelID);
};

class DBReader : public DBReader_Template {
public:
    static std::optional<LevelParameters> GetLevelParameters(int id);
    static int GetNumberOfLevelParameters() { return GetMaxLevel(); }
};

}  // namespace game
