#pragma once

#include "game/foundation/core/DateTime.h"
#include "game/progression/GameFlow/LevelParameters.h"

namespace game {

class LevelSession;

struct LevelProfile_Template {
    /// The result, from 0 to 1.
    float Beated = 0;
    DateTime LevelStarted = DateTime::Now();
    DateTime LevelFinished = LevelStarted;
    /// The session had started and was not finished.
    bool LevelAborted = false;
    LevelParameters Parameters;
    /// The level's place in its tile, from 1.
    int Level = 0;
    int Tile = 0;

    void Fields(Archive& ar);
};

/// One played level in the profile's history.
struct LevelProfile : LevelProfile_Template {
    LevelProfile() = default;
    explicit LevelProfile(const LevelSession& session);
    /// Started and finished now.
    LevelProfile(float beated, LevelParameters parameters, int level, int tile);
};

}  // namespace game
