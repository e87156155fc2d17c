/*
 * Drag and Win reach their starting position before they record, which keeps the way there out of
 * the figures.
 */
#include "Scenes.h"

#include "game/table/GameController.h"
#include "support/TableJourneys.h"
#include "support/TablePlayer.h"

namespace bench::scenes {

using namespace test;

void Deal(DrawnGame& game) {
    // Set before the start, because the deal runs while StartAtTable brings the game to the table.
    game.Counts = game::GameController::RunningAnimation;
    StartAtTable(game);
}

void Drag(DrawnGame& game) {
    TablePlayer player(game);
    player.StartAt(kLongestColumn);
    game.RecordFromNowOn();
    game.Drag(player.PointOf("KS"), player.PointOf("KH"), 1);
    player.Settle();
}

void Win(DrawnGame& game) {
    StartAtMenu(game);
    ResumeAt(game, kNearlyWon);
    game.RecordFromNowOn();
    WinByAutoComplete(game);
    game.Wait(3);
}

}  // namespace bench::scenes
