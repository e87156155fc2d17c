/*
 * Builds the history entry of a level, either from a session or from given values, and lists the
 * fields that are archived.
 */
#include "game/progression/GameFlow/LevelProfile.h"

#include "game/progression/GameFlow/LevelSession.h"

namespace game {

void LevelProfile_Template::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Beated, LevelAborted, Parameters, Level, Tile);
    // Both times are archived under explicit names, which must stay the same for saved histories
    // to load.
    ar.Field("_sessionStarted_binary", LevelStarted);
    ar.Field("_sessionFinished_binary", LevelFinished);
}

// A session still running is recorded as aborted. One without a row gets level 1.
LevelProfile::LevelProfile(const LevelSession& session)
    : LevelProfile_Template{.Beated = session.Beated(),
                            .LevelStarted = session.LevelStarted,
                            .LevelFinished = session.LevelFinished,
                            .LevelAborted = session.IsRunning(),
                            .Parameters = session.Parameters.value_or(LevelParameters(1, "Game", 0, 0)),
                            .Level = session.Level(),
                            .Tile = session.Tile()} {}

LevelProfile::LevelProfile(float beated, LevelParameters parameters, int level, int tile)
    : LevelProfile_Template{
          .Beated = beated, .Parameters = std::move(parameters), .Level = level, .Tile = tile} {}

}  // namespace game
