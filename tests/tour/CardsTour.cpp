/*
 * Pictures the table with its longest column, then three moments in motion: a hint, a held run and
 * a draw. Stop takes a few frames, so the moving moments use Shot, and Settle lets the cards rest
 * in between.
 */
#include "support/TablePlayer.h"
#include "support/Tour.h"

namespace {

using CardsTour = test::TourTest;

TEST_F(CardsTour, LongestColumn) {
    test::TablePlayer player(*this);
    player.StartAt(test::kLongestColumn);
    Stop("table-longest-column");

    Tap("Hint");
    Wait(0.25f);
    Shot("table-hint-in-flight");
    player.Settle();

    Press(player.PointOf("5S"));
    MoveTo(player.PointOf("5S") + engine::Vec2(-200, 40), 0.3f);
    Shot("table-run-held");
    Release();
    player.Settle();

    Tap(player.PointOf(game::PokerCardPosition::Stock(0)));
    Step(7);
    Shot("table-draw-in-flight");
}

}  // namespace
