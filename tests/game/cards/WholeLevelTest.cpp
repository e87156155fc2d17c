/*
 * Plays whole deals to a win by taps and clicks, for both draw modes in both orientations. The
 * fixture deals anew until a trial on a copy of the table shows that following the first hint
 * wins, and the test then makes such moves on the screen. On the way it checks that the Hint
 * button agrees with the table and that undo restores it, and at the end that the win is announced
 * and the views match the cards.
 */
#include "game/Klondike/FirstHintPlayer.h"

#include "game/table/GameControllerEvents.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

/// A pop-up takes no answer while it comes in.
constexpr float kPopUpEntrance = 0.4f;

class WholeLevelTest : public test::GameTest,
                       public testing::WithParamInterface<std::tuple<DrawModeEnum, Orientation>> {
protected:
    // The trial is played on a copy, so the table on the screen keeps its cards, and NoEvents is
    // set before it starts so that its moves aren't announced as real ones.
    bool HintsLeadToAWin() const {
        Klondike_Tableau copy(Player.Tableau(), /*copyQueue=*/false);
        copy.NoEvents = true;
        return FirstHintPlayer::PlayOut(copy).Won;
    }

    void ReachAWinnableDeal(DrawModeEnum draw) {
        test::StartAtTable(*this);
        // The deal that is already on the table is tested first and kept if mode and hints suit.
        // Otherwise up to 30 new ones are asked for before the search fails.
        for (int deals = 0; Player.Tableau().DrawMode != draw || !HintsLeadToAWin(); ++deals) {
            ASSERT_LT(deals, 30);
            for (const char* button :
                 {"New", "ChangeMode", draw == DrawModeEnum::One ? "DrawOne" : "DrawThree", "Easy"}) {
                WaitFor(button);
                Wait(kPopUpEntrance);
                Tap(button);
            }
            test::ArriveAtTable(*this);
        }
        Player.Settle();
    }

    /// Takes the last move back and plays it again.
    void UndoAndRepeat(const Hint& move, const std::string& before) {
        Tap("Undo");
        Player.Settle();
        // The table must read exactly as it did before the move, or the repeated move would start
        // from another position.
        ASSERT_EQ(Written(Player.Tableau()), before);
        Player.Play(move);
    }

    test::TablePlayer Player{*this};
};

TEST_P(WholeLevelTest, IsWonByPointerAlone) {
    const auto [draw, orientation] = GetParam();
    // The size has to be set before the game starts, which happens inside ReachAWinnableDeal.
    if (orientation == Orientation::Landscape) Options.Size = {960, 540};
    ASSERT_NO_FATAL_FAILURE(ReachAWinnableDeal(draw));
    // Listening begins after the search for a deal, so the lists hold events of this game alone.
    const Heard<GEVent_Game_GameIsFinishable> finishable;
    const Heard<GEvent_Game_PlayerWin> wins;
    const Heard<GEvent_Game_PlayHint> hints;
    const Heard<GEvent_Game_CardMoved> moves;

    for (int turn = 0; finishable.empty(); ++turn) {
        // Hints that lead round in a circle would otherwise keep the loop going for good.
        ASSERT_LT(turn, 500);
        const std::string before = Written(Player.Tableau());
        const Hint move = Player.Tableau().GetHints(false).Hints().at(0);
        if (turn % 9 == 0) {
            Tap("Hint");
            Player.Settle();
            ASSERT_TRUE(hints.back().CurrentHint.Equal(move));
        }
        // On even turns a move to a foundation is made by a click on the card alone, which leaves
        // the target to the game. The check below asks only that the table has changed.
        if (move.To.InFoundation() && turn % 2 == 0) {
            Player.Click(move.From);
        } else {
            Player.Play(move);
        }
        ASSERT_NE(Written(Player.Tableau()), before) << move.ToString();
        // Turns 0, 5, 10 and so on are undone and repeated, except the one that makes the game
        // finishable, after which the loop ends.
        if (turn % 5 == 0 && finishable.empty()) {
            ASSERT_NO_FATAL_FAILURE(UndoAndRepeat(move, before));
        }
    }

    WaitFor("Finish");
    Wait(kPopUpEntrance);
    Tap("Finish");
    WaitUntil([&] { return !wins.empty(); });
    EXPECT_TRUE(Player.Tableau().WinCheck());
    EXPECT_TRUE(Player.ViewsMatchCards());
    EXPECT_EQ(wins.at(0).Mode, draw);
    EXPECT_TRUE(std::ranges::any_of(moves, [](const auto& move) { return !move.multiCardsMoved.empty(); }));
}

INSTANTIATE_TEST_SUITE_P(, WholeLevelTest,
                         testing::Combine(testing::Values(DrawModeEnum::One, DrawModeEnum::Three),
                                          testing::Values(Orientation::Portrait, Orientation::Landscape)),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name for each of the four runs, so the
                             // mode and the orientation are joined.
                             return std::string(NameOf(std::get<0>(info.param))) +
                                    NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game
