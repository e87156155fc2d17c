#pragma once

#include "game/Prelude.h"

namespace game {

struct LevelParameters_Template {
    /// From 1 to the number of levels; 0 in the session of a random level.
    int ID = 0;
    /// The scene in which the level is played.
    std::string SceneName = "Game";
    /// The tile of the level map that holds the level, from 1.
    int ParentLevel = 0;

    bool operator==(const LevelParameters_Template&) const = default;
};

/// One row of the level table.
struct LevelParameters : LevelParameters_Template {
    /// A saved session whose row has 0 here, or as its tile, counts as broken.
    int CoinsNeededToWin = 0;

    LevelParameters() = default;
    LevelParameters(int id, std::string sceneName, int parentLevel, int coinsToWin)
        : LevelParameters_Template{id, std::move(sceneName), parentLevel}, CoinsNeededToWin(coinsToWin) {}

    bool operator==(const LevelParameters&) const = default;
    void Fields(Archive& ar) { RECORD_FIELDS(ar, ID, SceneName, ParentLevel, CoinsNeededToWin); }
};

}  // namespace game
