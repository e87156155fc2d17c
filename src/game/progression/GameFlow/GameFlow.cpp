/*
 * Supplies the steps that bring saved data of older versions up to date, plus a ready session and
 * a made-up level history for tests.
 */
#include "game/progression/GameFlow/GameFlow.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/table/GameController.h"

namespace game {
namespace {

/// The moves still count, but can no longer be undone.
void DropUndoRecords(Klondike_Tableau& tableau) {
    tableau.Queue.clear();
    // With `MoveIndex` at 12, `MovesNotRegistered` becomes 12 and `MoveIndex` 0, which matches the
    // emptied queue.
    tableau.MovesNotRegistered = std::exchange(tableau.MoveIndex, 0);
}

}  // namespace

// Called once for each version passed on the way up, with the version being reached. Versions
// without a case need no change.
void GameFlow::AdaptGame(int version) {
    switch (version) {
        case 3:
            Profile->FirstLevelStarted = true;
            // Only a running session with a tableau has undo records to drop; the tableau may be
            // null.
            if (CurrentSession->IsRunning() && CurrentSession->KlondikeTableau)
                DropUndoRecords(*CurrentSession->KlondikeTableau);
            break;
        case 4: Profile->Level1Choice = game::Profile::SmallPopupResponseEnum::Unknown; break;
        case 6: SessionCheck(); break;
    }
}

void GameFlow::ThisInstanceIsTest() {
    const GameController* table = GameController::i();
    // The session must exist before it can be started.
    HoldEmptySession();
    CurrentSession->StartSession(table ? table->Test_Level : 1, 1, 1, false);
}

std::vector<LevelProfile> GameFlow::GenerateDefaultLevelProfile_ForTesting() {
    std::vector<LevelProfile> history;
    DateTime finished = DateTime::Now() - std::chrono::days(1);
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7}) {
        const LevelPlace place = DBReader::GetRelativeLevelAndTile(id).value_or(LevelPlace{id, 1});
        const auto row =
            DBReader::GetLevelParameters(id).value_or(LevelParameters(id, "Game", place.Tile, 0));
        LevelProfile& entry = history.emplace_back(1, row, place.RelativeLevel, place.Tile);
        // Moves on before each entry: the first lies 23 hours back, the eleventh 13. Distinct
        // times keep the two entries of level 7 apart.
        finished = finished + std::chrono::hours(1);
        entry.LevelStarted = entry.LevelFinished = finished;
    }
    return history;
}

}  // namespace game
