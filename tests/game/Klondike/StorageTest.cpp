/*
 * Writes tables to JSON and reads them back, to pin down the stored text, the values that a short
 * text falls back on, and the way damage is noticed. Cards carry their positions and the piles are
 * not stored, so reading has to rebuild the piles from the cards. IsSound judges a table that was
 * read, while IntegrityCheck reports errors. The damage cases start from one played game, copied
 * through Reloaded for each of them.
 */
#include <climits>

#include "engine/core/Random.h"
#include "game/Klondike/FirstHintPlayer.h"
#include "support/Positions.h"
#include "support/Reports.h"

namespace game {
namespace {

using At = PokerCardPosition;

Klondike_Tableau Reloaded(const Klondike_Tableau& table) {
    return FromJson<Klondike_Tableau>(ToJson(table));
}

TEST(StoredTableau, HasItsMembersInFileOrder) {
    auto table = Position({.Stock = "qs"});
    Attendant attendant(table);
    table.CicleCardsInMainDeck();
    // Enum values are stored as numbers, so renumbering an enum changes what existing saves mean:
    // the drawn queen is suit 2, number 12, in pile kind 1, the waste. A draw leaves the card and
    // position fields of its record at their defaults.
    EXPECT_EQ(ToJson(table),
              R"({"_allCardsDeck":{"_cards":[{"_shown":true,"_Suit":2,"_Number":12,)"
              R"("_position":{"_pokerPosition_Deck":1,"_deck_Index":0,"_card_Index":0}}]},)"
              R"("NoEvents":false,"drawmode":1,"_queue":[{"MoveIndex":0,"QueueType":0,)"
              R"("_originalCardPosition":{"_pokerPosition_Deck":0,"_deck_Index":0,"_card_Index":0},)"
              R"("originalCard":{"_shown":false,"_Suit":-1,"_Number":1,)"
              R"("_position":{"_pokerPosition_Deck":0,"_deck_Index":0,"_card_Index":0}},"positionOffset":0,)"
              R"("oldPosition":{"_pokerPosition_Deck":0,"_deck_Index":0,"_card_Index":0},"cardsDrawn":1}],)"
              R"("_MoveIndex":1,"_MovesNotRegistered":0})");
}

TEST(StoredTableau, ADrawRecordWithoutItsCountTakesBackAFullDraw) {
    auto table = Position({.Waste = "2C 3C 4C 5C", .Draw = DrawModeEnum::Three});
    // Without cardsDrawn the record falls back on the draw mode, here three: 5C, 4C and 3C return
    // in that order and 2C stays in the waste.
    FromJson<QueueAction>(R"({"MoveIndex":0,"QueueType":0})").Execute(table);
    EXPECT_EQ(Written(table.MainDeck.Cards), "5c 4c 3c");
}

TEST(StoredTableau, MissingCardsAreReported) {
    test::Reports reports;
    Deal("Random").IntegrityCheck();
    EXPECT_THAT(reports.Errors, testing::IsEmpty());
    FromJson<Klondike_Tableau>("{}").IntegrityCheck();
    EXPECT_THAT(reports.Errors, testing::ElementsAre("AllCardsDeck Cards are not 52!"));
}

TEST(StoredTableau, AGameLeftInTheMiddleOfAutocompleteIsSound) {
    auto table = Deal("DontBuryAces");
    Attendant attendant(table);
    for (int draw = 0; draw < 12; ++draw) table.CicleCardsInMainDeck();
    for (const PokerCard_Suit_Enum suit : kSuits) {
        const CardPtr ace = table.LookForNotInFinalCard(PokerCard_Number_Enum::Ace, suit);
        // Forced, as an ace may lie under other cards. The free foundation is asked for anew each
        // time, because the ace before has filled one.
        table.MoveCardTo(ace, At::Foundation(table.GiveUnusedFinalSpot(), 0), true, false);
        // An ace from the stock or from inside a column can arrive face down.
        if (!ace->Shown) table.TurnACard(ace->Position, false, true);
    }
    EXPECT_TRUE(table.AcesInFinal());
    EXPECT_TRUE(Reloaded(table).IsSound());
}

PokerCard& FirstCard(Klondike_Tableau& table) {
    return *table.AllCardsDeck.Cards.front();
}

QueueAction& LastRecord(Klondike_Tableau& table, QueueTypeEnum type) {
    // Searches from the newest record back. The result is used unchecked, so the queue must hold a
    // record of this type.
    return *std::ranges::find(table.Queue.rbegin(), table.Queue.rend(), type, &QueueAction::QueueType);
}

TEST(StoredTableau, DamageIsDetectedAndHarmlessEvenWhenPlayed) {
    using T = Klondike_Tableau;
    using enum QueueTypeEnum;
    const std::pair<const char*, void (*)(T&)> damages[] = {
        {"a card missing", [](T& t) { t.AllCardsDeck.Cards.pop_back(); }},
        {"a null card", [](T& t) { t.AllCardsDeck.Cards[3] = nullptr; }},
        {"a card twice", [](T& t) { CardOf(t, "KH")->Suit = PokerCard_Suit_Enum::Diamonds; }},
        {"no such rank", [](T& t) { FirstCard(t).Number = PokerCard_Number_Enum(INT_MAX); }},
        {"no such suit", [](T& t) { FirstCard(t).Suit = PokerCard_Suit_Enum(0); }},
        {"no such pile kind",
         [](T& t) { FirstCard(t).Position.PokerPosition_Deck = PokerPosition_Deck_Enum(9); }},
        {"no such column", [](T& t) { FirstCard(t).Position = At::Column(-1, 0); }},
        {"a card in mid-air", [](T& t) { FirstCard(t).Position.Card_Index = INT_MAX; }},
        {"two cards in one place", [](T& t) { CardOf(t, "KH")->Position = CardOf(t, "KS")->Position; }},
        {"a king for an ace",
         [](T& t) { std::swap(CardOf(t, "KH")->Position, t.FinalDecks[0].Cards.at(0)->Position); }},
        {"no such draw mode", [](T& t) { t.DrawMode = DrawModeEnum(-2); }},
        {"silenced", [](T& t) { t.NoEvents = true; }},
        {"a negative counter", [](T& t) { t.MovesNotRegistered = -1; }},
        {"a record from the future", [](T& t) { t.Queue.front().MoveIndex = INT_MAX; }},
        {"no such record", [](T& t) { t.Queue.back().QueueType = QueueTypeEnum(7); }},
        {"a draw of too many", [](T& t) { LastRecord(t, Draw).cardsDrawn = 40; }},
        {"a turn of no card", [](T& t) { LastRecord(t, Turn).originalCardPosition = At::Column(0, 30); }},
        {"a move of no card", [](T& t) { LastRecord(t, Move).originalCardPosition.Card_Index = INT_MIN; }},
        {"a move from nowhere", [](T& t) { LastRecord(t, Move).oldPosition = At::Foundation(4, 0); }},
    };
    // A fixed seed gives the same game each run, and with it the draw, turn and move records that
    // LastRecord looks for.
    Random::Seed(3);
    auto played = Deal("OrderColumns");
    {
        Attendant attendant(played);
        for (int step = 0; step < 40; ++step)
            FirstHintPlayer::Play(played, played.GetHints(false).GetNextHint());
    }
    // Without a sound start, the failures expected below would say nothing about the damage.
    ASSERT_TRUE(Reloaded(played).IsSound());

    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        auto table = Reloaded(played);
        damage(table);
        // Storing the damaged table once more gives it the form in which a damaged file would be
        // read.
        table = Reloaded(table);
        EXPECT_FALSE(table.IsSound());

        table.RunGameChecks();
        // Nothing is compared from here on: the case passes when undos and further play get
        // through the damage without crashing.
        for (int step = 0; step < 45; ++step) table.UndoLastMove();
        for (int step = 0; step < 20; ++step)
            FirstHintPlayer::Play(table, table.GetHints(false).GetNextHint());
    }
}

}  // namespace
}  // namespace game
