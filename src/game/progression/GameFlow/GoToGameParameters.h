#pragma once

namespace game {

/// Where the player goes next.
struct GoToGameParameters {
    /// The level numbers that are no level's id.
    static constexpr int kRandomLevel = 0, kNextLevel = -1, kMenu = -2, kLevelMap = -3;

    int LevelToGoTo = kNextLevel;
    /// The level's place in its tile, from 1.
    int RelativeLevel = 1;
    int Tile = 1;
    /// The level is the last one of its tile.
    bool FinalLevel = false;
    /// A finished session that the flow still holds is recorded without its gains.
    bool DiscardOldSession = true;

    bool operator==(const GoToGameParameters&) const = default;
};

}  // namespace game
