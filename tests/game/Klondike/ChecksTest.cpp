/*
 * Small positions written as text pin down what the end-of-game checks announce and which hints a
 * table offers. The checks are judged by the events they send, so listeners are in place before
 * RunGameChecks. Hints are compared as text or by type, in exact order, so a changed order fails
 * as surely as a missing hint.
 */
#include "game/Klondike/ColumnUnTurnedParity.h"
#include "game/Klondike/HintGenerators.h"
#include "game/Klondike/PokerConfig.h"
#include "support/Positions.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(EndChecks, FireOneVerdictAndLeaveTheGameUntouched) {
    constexpr auto kThree = DrawModeEnum::Three;
    // Piles are written from bottom to top, with small letters for cards that lie face down. An
    // empty verdict means that no event may come. With 2S in the waste, 3H can come down from the
    // foundation onto 4C and take 2S, so play goes on; with 9S it would gain nothing. Draw three
    // shows only the end of a triple, so the 7h in the middle of `5c 7h 9c` never reaches the 8S.
    const struct {
        const char* what;
        Layout layout;
        const char* verdict;
    } cases[] = {
        {"all home", {.Foundations = "AC"}, "won"},
        {"all face up, draw one", {.Stock = "5c 9c", .Columns = "KH"}, "finishable"},
        {"all face up, one card to draw", {.Stock = "5c", .Columns = "KH", .Draw = kThree}, "finishable"},
        {"all face up, two cards to draw", {.Stock = "5c 9c", .Columns = "KH", .Draw = kThree}, "stuck"},
        {"nothing fits", {.Stock = "5c 9c", .Waste = "4D", .Columns = "2d 8S"}, "stuck"},
        {"a card deep in the waste fits", {.Stock = "5c", .Waste = "4D 7H 9C", .Columns = "2d 8S"}, ""},
        {"draw three never shows it", {.Stock = "5c 7h 9c", .Columns = "2d 8S", .Draw = kThree}, "stuck"},
        {"it shows only once the triples have shifted",
         {.Stock = "3c 4c 7h 5c 6c 9c tc jc qc 3s", .Waste = "4S", .Columns = "2d 8S", .Draw = kThree},
         ""},
        {"splitting a run frees a card for home",
         {.Columns = "kd 5H 4S 3D | qd 5D", .Foundations = "AH 2H 3H 4H"},
         ""},
        {"splitting a run frees nothing", {.Columns = "kd 5H 4S 3D | qd 5D"}, "stuck"},
        {"a foundation card makes a bridge",
         {.Waste = "2S", .Columns = "kd 4C", .Foundations = "AH 2H 3H"},
         ""},
        {"a foundation card could only go back",
         {.Waste = "9S", .Columns = "kd 4C", .Foundations = "AH 2H 3H"},
         "stuck"},
        {"two foundation cards make a bridge",
         {.Waste = "2D", .Columns = "kd 5C", .Foundations = "AH 2H 3H 4H | AS 2S 3S"},
         ""},
    };
    for (const auto& [what, layout, expected] : cases) {
        SCOPED_TRACE(what);
        const auto table = Position(layout);
        const std::string before = ToJson(table);
        // The listeners are made after the table, so that they hear only what the checks send.
        Heard<GEVent_Game_Win> won;
        Heard<GEVent_Game_GameIsFinishable> finishable;
        Heard<GEVent_Game_NoMoves> stuck;
        Heard<GEvent_Game_Turn> turns;
        Heard<GEvent_Game_CardMoved> moves;

        table.RunGameChecks();
        // The names are joined, so two verdicts at once would read like "wonstuck" and match no
        // case.
        EXPECT_EQ(std::string(won.empty() ? "" : "won") + (finishable.empty() ? "" : "finishable") +
                      (stuck.empty() ? "" : "stuck"),
                  expected);
        EXPECT_TRUE(turns.empty() && moves.empty());
        EXPECT_EQ(ToJson(table), before);
    }
}

TEST(Hints, EachKindFindsItsMoves) {
    // One position holds a move of every kind. A target index is the place the card would take: 2H
    // on the lone 3C gives Columns[5][1]. KD may go to the empty column 2, but KS gets no hint, as
    // it already lies at the bottom of its own. MidColumn splits a run: 4S leaves 5H for 5D and
    // takes 3D and 2S along.
    const auto table = Position({.Waste = "2H",
                                 .Columns = "KS | 9d KD | | 4d 5H 4S 3D 2S | 5D | 3C | 7c",
                                 .Foundations = "AH | AS | AC 2C"});
    const std::pair<HintType, std::string> cases[] = {
        {HintType::Draw, "MainDeck[-1][-1]>MainDeck[-1][-1] "},
        {HintType::OutToFinal, "OutDeck[0][0]>FinalDecks[0][1] "},
        {HintType::OutToColumn, "OutDeck[0][0]>Columns[5][1] "},
        {HintType::ColumnsToFinal, "Columns[3][4]>FinalDecks[1][1] Columns[5][0]>FinalDecks[2][2] "},
        {HintType::ColumnToColumn, "Columns[1][1]>Columns[2][0] "},
        {HintType::MidColumn, "Columns[3][2]>Columns[4][1] "},
        {HintType::FinalToColumns, "FinalDecks[0][0]>Columns[3][5] "},
        {HintType::TurnOnColumn, "Columns[6][0]>Columns[6][0] "},
    };
    for (const auto& [type, expected] : cases) {
        // AppendHints adds to the list it is given, so each type starts with an empty one.
        std::vector<Hint> hints;
        AppendHints(type, table, hints);
        std::string found;
        for (const Hint& hint : hints) found += hint.From.ToString() + ">" + hint.To.ToString() + " ";
        EXPECT_EQ(found, expected) << NameOf(type);
    }
}

std::vector<HintType> Kinds(const Klondike_Tableau& table, bool mergeAlone) {
    std::vector<HintType> kinds;
    for (const Hint& hint : table.GenerateHints(false, mergeAlone)) kinds.push_back(hint.Type);
    return kinds;
}

TEST(Hints, ComeInTheConfiguredOrderAndADrawOnlyWhenAlone) {
    using enum HintType;
    auto table = Position({.Stock = "9c", .Waste = "AH", .Columns = "2S | 3D | AC"});
    EXPECT_THAT(Kinds(table, false), ElementsAre(ColumnsToFinal, OutToFinal, ColumnToColumn, OutToColumn));
    // With mergeAlone set, the draw joins the other hints and comes last; without it, it is left
    // out while others exist.
    EXPECT_EQ(Kinds(table, true).back(), Draw);

    auto config = std::make_shared<PokerConfig>();
    // The list now gives a single Draw. OutToColumn is left out though AH still fits on 2S, and so
    // are the kinds that the list does not name, such as ColumnsToFinal.
    config->HintConfigs = {{false, OutToFinal, false}, {true, Draw, true}, {true, OutToColumn, true}};
    table.SetPokerConfig(config);
    EXPECT_THAT(Kinds(table, false), ElementsAre(Draw));
}

TEST(Hints, CycleUntilThePositionChanges) {
    auto table = Position({.Stock = "ad", .Columns = "AC | AS"});
    const auto ask = [&] {
        HintSet set = table.GetHints(false);
        const Hint hint = set.GetNextHint();
        // The set remembers which hint came last, so it goes back to the table for the next
        // question to carry on from there.
        table.SetHints(set);
        return std::pair(hint.CurrentHintID, hint.MaxHints);
    };
    EXPECT_EQ(ask(), std::pair(1, 2));
    EXPECT_EQ(ask(), std::pair(2, 2));
    EXPECT_EQ(ask(), std::pair(1, 2));
    table.CicleCardsInMainDeck();
    // The draw brings the Ace of diamonds to the waste, which adds a third hint and starts the
    // count at 1 again.
    EXPECT_EQ(ask(), std::pair(1, 3));
    EXPECT_EQ(HintSet(std::vector<Hint>{}).GetNextHint().Type, HintType::NullType);
}

TEST(Hints, SeeEachColumnsRunByItsEnds) {
    using enum ColumnUnTurnedType;
    const auto table = Position({.Columns = "4d 5H 4S 3D | 2c QS | 7c"});
    const auto runs = table.GetUnturnParities();
    // Column 0 shows a run with two ends, 5H and 3D. Column 1 shows QS alone, so only the first
    // end is set and the last keeps a default card, the Ace of Clubs. Column 2 shows nothing and
    // equals the empty column 3.
    EXPECT_THAT((std::vector{runs[0].Type, runs[1].Type, runs[2].Type}), ElementsAre(Both, OnlyFirst, Null));
    EXPECT_EQ(runs[0].LastCard.Position, PokerCardPosition::Column(0, 3));
    EXPECT_EQ(runs[1].FirstCard.ToString(), "Q(12) Spades");
    EXPECT_EQ(runs[1].LastCard.ToString(), "Ace(1) Clubs");
    EXPECT_TRUE(runs[2]._Equals(runs[3]));
    EXPECT_FALSE(runs[0]._Equals(runs[1]));
    // The "unturned" cards are those that lie face up; the hidden 4d is left out.
    EXPECT_EQ(Written(table.GetUnturnedColumns()[0]), "5H 4S 3D");
}

}  // namespace
}  // namespace game
