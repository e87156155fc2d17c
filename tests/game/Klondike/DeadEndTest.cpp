/*
 * The search that decides whether a game is lost is tested here through the one event it sends.
 * RunGameChecks starts it and DeadEndCheck::Finish brings it to its end, so a count of verdicts
 * means something only after both. The positions cover lines of play that do make progress, moves
 * that merely go round in circles, and tables that change or vanish before the answer.
 */
#include "game/Klondike/DeadEndCheck.h"
#include "support/Positions.h"

namespace game {
namespace {

constexpr auto kOne = DrawModeEnum::One, kThree = DrawModeEnum::Three;

/// All of a suit up to a rank, for the foundations.
std::string UpTo(char suit, char rank) {
    // `UpTo('C', '6')` finds the rank at index 5 and takes six letters, which gives `AC 2C 3C 4C
    // 5C 6C`. A rank that is not in the list gives an empty pile, as npos + 1 is 0.
    std::string pile;
    for (const char each :
         std::string_view("A23456789TJQK").substr(0, std::string_view("A23456789TJQK").find(rank) + 1))
        pile += std::string(pile.empty() ? "" : " ") + each + suit;
    return pile;
}

/// The verdicts heard once the checks after a move have had their time.
std::size_t Verdicts(const Klondike_Tableau& table) {
    // Has to listen before the checks run, as a short search may answer at once.
    Heard<GEVent_Game_NoMoves> stuck;
    table.RunGameChecks();
    DeadEndCheck::Finish();
    return stuck.size();
}

TEST(NoMoreMoves, AreNotSaidWhileAFewMovesStillMakeProgress) {
    // In the first case KC comes down to an empty column and QH goes onto it. That frees JH for
    // the foundation, and QH, KH and KS follow.
    const struct {
        const char* what;
        Layout layout;
    } cases[] = {
        {"a foundation's King to an empty column, then a Queen on it",
         {.Columns = "| | | | | | ks kh jh QH",
          .Foundations =
              UpTo('C', 'K') + " | " + UpTo('D', 'K') + " | " + UpTo('H', 'T') + " | " + UpTo('S', 'Q')}},
        {"the top card alone onto another column",
         {.Stock = "KS QC KD",
          .Waste = "9S 9C 8D TH TD KH",
          .Columns = "KC | 6s 3S | QS JD TC 9D 8S | Qh 4h 2s 8H 7C 6H | 5H 4S | Qd Jh Ts 8C | Jc Js 9h 7h 7d "
                     "7S 6D 5S",
          .Foundations =
              UpTo('C', '6') + " | " + UpTo('S', 'A') + " | " + UpTo('D', '5') + " | " + UpTo('H', '3')}},
    };
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        const auto table = Position(layout);
        // A mistake in a position written by hand would make its verdict worthless, so the test
        // stops here.
        ASSERT_TRUE(IsConsistent(table));
        // True means that the quick search sees no way on, so the zero verdicts below are owed to
        // the longer search.
        EXPECT_TRUE(table.noMovesCheck()) << "the quick search finds it";
        EXPECT_EQ(Verdicts(table), 0u);
    }
}

TEST(NoMoreMoves, AreSaidOnceForAGameThatIsLostInEitherDrawMode) {
    // Moves exist in most of these positions but lead nowhere: 4S and 3D can pass from 5H to 5D
    // and back for ever, with nothing freed.
    const struct {
        const char* what;
        Layout layout;
    } cases[] = {
        {"nothing fits", {.Stock = "5c 9c", .Waste = "4D", .Columns = "2d 8S"}},
        {"a run splits and comes back", {.Stock = "7c", .Columns = "kd 5H 4S 3D | qd 5D"}},
        {"a King comes down for nothing",
         {.Stock = "9c 3d", .Columns = "kd 5S |", .Foundations = UpTo('H', 'K')}},
        {"an Ace and a Two come down for nothing", {.Columns = "kc 3S", .Foundations = "AD 2D"}},
        {"foundation cards pile up on the columns for nothing",
         {.Columns = "kh 9C | kd 9S | qh qd 8c TC | jh jd 8s TS | th 9h JC | td 9d JS | kc ks qc QS",
          .Foundations =
              UpTo('H', '8') + " | " + UpTo('D', '8') + " | " + UpTo('C', '7') + " | " + UpTo('S', '7')}},
    };
    for (const auto& [what, layout] : cases) {
        for (const DrawModeEnum draw : {kOne, kThree}) {
            SCOPED_TRACE(testing::Message() << what << ", draw " << static_cast<int>(draw));
            Layout drawn = layout;
            drawn.Draw = draw;
            // The temporary table lives until the whole expression ends, so it is still there when
            // Finish asks for the answer.
            EXPECT_EQ(Verdicts(Position(drawn)), 1u);
        }
    }
}

TEST(NoMoreMoves, AVerdictThatTakesLongerComesOnlyWhileThePositionStands) {
    // So small a share makes sure that RunGameChecks cannot answer by itself, which leaves time to
    // change the table before Finish.
    DeadEndCheck::PositionsAtOnce = 1;
    auto table = Position({.Stock = "5c 9c", .Waste = "4D", .Columns = "2d 8S"});
    Heard<GEVent_Game_NoMoves> stuck;
    table.RunGameChecks();
    EXPECT_TRUE(stuck.empty());
    DeadEndCheck::Finish();
    EXPECT_EQ(stuck.size(), 1u);

    table.RunGameChecks();
    table.CicleCardsInMainDeck();
    table.CicleCardsInMainDeck_UnDo(std::nullopt);
    DeadEndCheck::Finish();
    EXPECT_EQ(stuck.size(), 2u)
        << "a draw or its undoing leaves the stock's cycle, and the verdict, as they were";
    stuck.clear();

    auto split = Position({.Stock = "7c", .Columns = "kd 5H 4S 3D | qd 5D"});
    split.RunGameChecks();
    // Moves 4S with 3D onto 5D. DoChecks is off, so the move starts no search of its own and only
    // the outdated one could answer.
    ASSERT_TRUE(split.MoveCardTo(split.GetCardAt(PokerCardPosition::Column(0, 2)),
                                 PokerCardPosition::Column(1, 2),
                                 /*Force=*/false, /*DoChecks=*/false));
    DeadEndCheck::Finish();
    EXPECT_TRUE(stuck.empty()) << "a card moved before the verdict";

    table.RunGameChecks();
    table.RunGameChecks();
    DeadEndCheck::Finish();
    EXPECT_EQ(stuck.size(), 1u) << "only the second check answers";

    {
        // The copy is destroyed at the end of this block with its search still open; the count of
        // 1 from the step before must not grow.
        const auto gone = std::make_unique<Klondike_Tableau>(table, false);
        gone->RunGameChecks();
    }
    DeadEndCheck::Finish();
    EXPECT_EQ(stuck.size(), 1u) << "the table is gone";
}

}  // namespace
}  // namespace game
