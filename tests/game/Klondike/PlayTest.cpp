/*
 * Plays moves, draws, turns and undos on small tables written as text, then plays at random to
 * reach states that the single cases miss. Position builds a table from one string per kind of
 * pile, lower-case letters marking face-down cards, and Written turns it back into text, so whole
 * states compare as strings. Heard lists show what the events told their listeners. MoveIndex
 * counts the recorded moves, and undoing lowers it again.
 */
#include "engine/core/Random.h"
#include "game/Klondike/Klondike.h"
#include "support/Positions.h"
#include "support/Reports.h"

namespace game {
namespace {

using At = PokerCardPosition;
using testing::ElementsAre;

TEST(Moves, FollowTheRulesAndARefusalChangesNothing) {
    // A target must be the place just past the pile's last card: 9d and 6C fill places 0 and 1, so
    // 5H may go to 2 but not to 1. A foundation also wants the card uncovered, which refuses 2S
    // under AH, while a column takes KS from beneath 5H in the waste.
    const struct {
        const char* card;
        At target;
        bool legal;
    } cases[] = {
        {"5H", At::Column(0, 2), true},      {"5H", At::Column(1, 1), false},
        {"5H", At::Column(2, 0), false},     {"5H", At::Column(0, 1), false},
        {"KS", At::Column(2, 0), true},      {"KS", At::Column(2, 5), false},
        {"KS", At::Column(7, 0), false},     {"AH", At::Foundation(2, 0), true},
        {"2C", At::Foundation(2, 0), false}, {"2C", At::Foundation(0, 1), true},
        {"2C", At::Foundation(1, 1), false}, {"AD", At::Foundation(2, 0), false},
        {"AD", At::Column(4, 1), true},      {"2S", At::Foundation(1, 1), false},
        {"5H", At::Stock(0), false},         {"AH", At::Waste(3), false},
    };
    for (const auto& [name, target, legal] : cases) {
        SCOPED_TRACE(name + (" to " + target.ToString()));
        auto table =
            Position({.Waste = "AD KS 5H", .Columns = "9d 6C | 6D | | 2S AH | 2C", .Foundations = "AC | AS"});
        const std::string before = Written(table);
        Heard<GEvent_Game_IllegalMove> refusals;

        EXPECT_EQ(table.MoveCardTo(CardOf(table, name), target, false, false), legal);
        EXPECT_EQ(refusals.size(), legal ? 0u : 1u);
        EXPECT_EQ(table.MoveIndex, legal ? 1 : 0);
        EXPECT_EQ(CardOf(table, name)->Position == target, legal);
        EXPECT_EQ(Written(table) == before, !legal);
        EXPECT_TRUE(IsConsistent(table));
    }
}

TEST(Moves, ARunGoesCardByCardAndComesBackInOneUndo) {
    auto table = Position({.Columns = "kd 9H 8S 7D | 2c 3c TS"});
    Attendant attendant(table);
    Heard<GEvent_Game_CardMoved> moves;

    ASSERT_TRUE(table.MoveCardTo(CardOf(table, "9H"), At::Column(1, 3), false, false));
    ASSERT_EQ(moves.size(), 3u);
    // Each card starts from place 1, because the column closes up: once 9H has gone, 8S lies
    // there. The shared index 0 makes the three one move for the undo, and just the first event
    // names the cards that follow.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(moves[index].oldPosition, At::Column(0, 1));
        EXPECT_EQ(moves[index].newPosition, At::Column(1, 3 + index));
        EXPECT_EQ(moves[index].MoveIndex, 0);
        EXPECT_EQ(Written(moves[index].multiCardsMoved), index == 0 ? "8S 7D" : "");
    }
    EXPECT_EQ(Written(table.ColumnsDeck[0].Cards), "KD");
    EXPECT_EQ(table.MoveIndex, 1);

    // The uncovered king was turned up without counting as a move, so this one undo must hide it
    // again too.
    EXPECT_TRUE(table.UndoLastMove());
    EXPECT_EQ(Written(table.ColumnsDeck[0].Cards), "kd 9H 8S 7D");
    EXPECT_TRUE(moves.back().wasUndo && !moves.back().UserEvent);
    EXPECT_EQ(table.MoveIndex, 0);
    EXPECT_FALSE(table.UndoLastMove());
}

TEST(Moves, AForcedMoveTakesTheCardAlone) {
    auto table = Position({.Columns = "9H 8S 7D | 2C"});
    // The third argument forces the move past the rules: 8S lands on 2C, and 7D stays behind and
    // closes up to place 1.
    EXPECT_TRUE(table.MoveCardTo(CardOf(table, "8S"), At::Column(1, 1), true, false));
    EXPECT_EQ(Written(table.ColumnsDeck[0].Cards), "9H 7D");
    EXPECT_TRUE(IsConsistent(table));
}

TEST(Moves, ValidPositionsListFoundationsThenColumnsThenTheCardItself) {
    const auto table = Position({.Waste = "2H", .Columns = "3S | 3D | 3C", .Foundations = "AD | AH"});
    // The second argument adds the card's own place at the end, the third keeps to foundations. 3D
    // is missing because 2H is red too.
    EXPECT_THAT(table.GiveMeValidPositions(At::Waste(0), true, false),
                ElementsAre(At::Foundation(1, 1), At::Column(0, 1), At::Column(2, 1), At::Waste(0)));
    EXPECT_THAT(table.GiveMeValidPositions(At::Waste(0), false, true), ElementsAre(At::Foundation(1, 1)));
    EXPECT_EQ(table.GiveUnusedFinalSpot(), 2);
    EXPECT_EQ(table.LookForNotInFinalCard({}, PokerCard_Suit_Enum::Diamonds)->ToString(),
              "Three(3) Diamonds");
}

TEST(Draws, GoRoundTheStockAndEachIsUndoneExactly) {
    auto table = Position({.Stock = "2c 3c 4c 5c 6c", .Draw = DrawModeEnum::Three});
    Attendant attendant(table);
    Heard<GEvent_Game_DrawCycle> draws;
    Heard<GEvent_Game_Turn> turns;
    const auto piles = [&] { return Written(table.MainDeck.Cards) + "/" + Written(table.OutDeck.Cards); };
    // Stock, then waste, with the top card last. The third draw finds the stock empty and turns
    // the waste over, which reverses it, so the last stage equals the first.
    const std::string stages[] = {"2c 3c 4c 5c 6c/", "2c 3c/6C 5C 4C", "/6C 5C 4C 3C 2C", "2c 3c 4c 5c 6c/"};

    for (int stage = 1; stage <= 3; ++stage) {
        table.CicleCardsInMainDeck();
        EXPECT_EQ(piles(), stages[stage]);
    }
    EXPECT_EQ(turns.size(), 3u * 5);
    EXPECT_EQ(Written(draws[1].nextCards), "3c 2c");
    EXPECT_EQ(draws[1].zMode, zModeCardEntityEnum::zFirst);
    EXPECT_EQ(Written(draws[2].returningCards), "6c 5c 4c 3c 2c");
    EXPECT_EQ(draws[2].zMode, zModeCardEntityEnum::zAfter);
    EXPECT_EQ(draws[2].MoveIndex, 2);

    for (int stage = 2; stage >= 0; --stage) {
        table.UndoLastMove();
        EXPECT_EQ(piles(), stages[stage]);
    }
}

TEST(Draws, WithoutCardsAreRefusedAndNotCounted) {
    auto table = Position({.Columns = "KH"});
    Heard<GEvent_Game_IllegalDrawCycle> refusals;
    table.CicleCardsInMainDeck();
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_EQ(table.MoveIndex, 0);
}

TEST(Turns, OnlyAFaceDownColumnTopTurnsAndOnlyThePlayersTurnCounts) {
    auto table = Position({.Stock = "2c", .Columns = "3c 4c | 5c | 6C"});
    Heard<GEvent_Game_IllegalTurn> refusals;
    for (const At refused : {At::Stock(0), At::Column(0, 0), At::Column(2, 0), At::Column(3, -1)})
        EXPECT_FALSE(table.TurnACard(refused, false, false)) << refused.ToString();
    EXPECT_EQ(refusals.size(), 4u);

    // With true as second argument the turn counts as the game's own and leaves MoveIndex alone.
    EXPECT_TRUE(table.TurnACard(At::Column(0, 1), true, false));
    EXPECT_EQ(table.MoveIndex, 0);
    EXPECT_TRUE(table.TurnACard(At::Column(1, 0), false, false));
    EXPECT_EQ(table.MoveIndex, 1);
}

TEST(Undo, ARecordWhoseCardIsMissingIsReportedAndChangesNothing) {
    auto table = Position({.Columns = "KH"});
    test::Reports reports;
    QueueAction record;
    record.QueueType = QueueTypeEnum::Move;
    // Just column 0 holds a card, so this record points at nothing.
    record.originalCardPosition = At::Column(3, 0);
    EXPECT_FALSE(record.Execute(table));
    EXPECT_THAT(reports.Errors, ElementsAre("NO CARD!"));
}

/// Any legal action that a player could take, useful or not.
void PlayAtRandom(Klondike_Tableau& table) {
    std::vector<std::pair<CardPtr, At>> moves;
    for (const CardPtr& card : table.AllCardsDeck.Cards) {
        const bool onTop = !table.GetCardAt(card->Position.Above(1));
        // A face-up card in a column may lead a run, so it need not be on top.
        if (!card->Shown || !(onTop || card->Position.InColumn())) continue;
        for (const At target : table.GiveMeValidPositions(card, false, false))
            moves.emplace_back(card, target);
    }
    // The upper bound is excluded, and the one extra value stands for a draw: with three moves, 0
    // to 2 pick one and 3 draws.
    const std::size_t choice = Random::Range(0, static_cast<int>(moves.size()) + 1);
    if (choice == moves.size()) return table.CicleCardsInMainDeck();
    ASSERT_TRUE(table.MoveCardTo(moves[choice].first, moves[choice].second, false, true));
}

TEST(RandomPlay, KeepsEveryCardInPlaceSurvivesSavingAndUndoesBackToTheDeal) {
    Random::Seed(7);
    for (const std::string& name : Klondike::GetShuffleNames()) {
        for (const DrawModeEnum draw : {DrawModeEnum::One, DrawModeEnum::Three}) {
            SCOPED_TRACE(name + ", draw " + NameOf(draw));
            auto table = Deal(name, draw);
            Attendant attendant(table);
            std::vector<std::string> history;

            for (int step = 0; step < 150; ++step) {
                // Entry i is the table before move i. A refused draw leaves MoveIndex unchanged,
                // so the resize drops the entry of that step before it is written again.
                history.resize(table.MoveIndex);
                history.push_back(Written(table));
                PlayAtRandom(table);
                ASSERT_TRUE(IsConsistent(table));
                if (Random::Range(0, 25) != 0) continue;
                auto restored = FromJson<Klondike_Tableau>(ToJson(table));
                ASSERT_TRUE(restored.IsSound());
                ASSERT_EQ(Written(restored), Written(table));
                ASSERT_EQ(restored.Queue, table.Queue);
                // Play goes on with the table read back, so the undos below also depend on the
                // stored queue.
                table = std::move(restored);
            }
            while (table.UndoLastMove()) {
                ASSERT_EQ(Written(table), history.at(table.MoveIndex));
                ASSERT_TRUE(IsConsistent(table));
            }
            EXPECT_EQ(table.MoveIndex, 0);
        }
    }
}

TEST(Moves, CanBeJudgedAgainstASupposedCard) {
    using enum PokerCard_Number_Enum;
    using enum PokerCard_Suit_Enum;
    const auto table = Position({.Waste = "5H", .Columns = "7D | 6C"});
    // The optional says what lies under the target: true puts a six of spades there, false
    // nothing, and no value asks the table. A king may thus go to Column(1, 1) when nothing is
    // supposed there, although 6C is really in that column.
    const auto onSixOfSpades = [&](PokerCard_Number_Enum heart, At target, std::optional<bool> supposed) {
        return table.checkLegalMove(heart, Hearts, table.GetLastOutDeckPosition(), target, supposed, Six,
                                    Spades);
    };
    EXPECT_TRUE(onSixOfSpades(Five, At::Column(0, 2), true));
    EXPECT_FALSE(onSixOfSpades(Five, At::Column(0, 0), true));
    EXPECT_FALSE(onSixOfSpades(Seven, At::Foundation(0, 0), true));
    EXPECT_FALSE(onSixOfSpades(Five, At::Column(1, 1), false));
    EXPECT_TRUE(onSixOfSpades(K, At::Column(1, 1), false));
    EXPECT_FALSE(onSixOfSpades(Five, At::Column(0, 1), std::nullopt));
    EXPECT_TRUE(onSixOfSpades(Five, At::Column(1, 1), std::nullopt));
}

TEST(Turns, RenumberingCanGiveEachCardTheFaceOfItsPlace) {
    auto table = Position({.Columns = "9D 6c | 2s", .Foundations = "ac"});
    // The swap moves the piles while the cards still carry their old columns. Renumbering with
    // true then shows each column's last card and hides the rest: 9D goes down, 6c and 2s come up,
    // which makes the three turns.
    std::ranges::swap(table.ColumnsDeck[0], table.ColumnsDeck[1]);
    Heard<GEvent_Game_Turn> turns;
    table.FixPositionInMultiDeck(PokerPosition_Deck_Enum::Columns, true);
    EXPECT_EQ(Written(table), Written(Position({.Columns = "2S | 9d 6C", .Foundations = "ac"})));
    EXPECT_TRUE(IsConsistent(table));
    EXPECT_THAT(turns, testing::AllOf(testing::SizeIs(3),
                                      testing::Each(testing::Field(&GEvent_Game_Turn::UserEvent, false))));
}

}  // namespace
}  // namespace game
