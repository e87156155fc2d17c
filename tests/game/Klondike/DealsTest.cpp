/*
 * Every way of shuffling is dealt out for real, and the finished tables are tested for what each
 * deal promises. Count deals a fixed number of rounds and tells how many meet a condition: a
 * promise has to hold in all of them, and a loosened one has to fail in some. The conditions are
 * plain functions of a table, so any of them can be paired with any deal.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/deals/OrderedDeals.h"
#include "game/Klondike/deals/RandomDeals.h"
#include "support/Positions.h"
#include "support/Reports.h"

namespace game {
namespace {

constexpr int kRounds = 40;

Klondike_Tableau DealWith(const ShuffleAlgorithm& deal) {
    return {PokerDeck::DefaultPokerKlondikeDeck(), DrawModeEnum::One, nullptr, deal};
}

/// In how many of `kRounds` deals `holds` is true.
int Count(const ShuffleAlgorithm& deal, bool (*holds)(const Klondike_Tableau&)) {
    // Seeded on every call, so a count does not depend on which tests or counts ran before.
    Random::Seed(11);
    int count = 0;
    for (int round = 0; round < kRounds; ++round) count += holds(DealWith(deal));
    return count;
}

// Counts the cards of one rank that lie face down in a column; those in the stock do not count as
// buried.
int Buried(const Klondike_Tableau& table, PokerCard_Number_Enum number) {
    return std::ranges::count_if(table.AllCardsDeck.Cards, [&](const CardPtr& card) {
        return card->Number == number && card->Position.InColumn() && !card->Shown;
    });
}

bool NoAceBuried(const Klondike_Tableau& table) {
    return Buried(table, PokerCard_Number_Enum::Ace) == 0;
}

bool AllKingsBuried(const Klondike_Tableau& table) {
    return Buried(table, PokerCard_Number_Enum::K) == 4;
}

// A card may have none above it in its column that could be played onto it: a red 5 over a black 6
// would break the rule, however many cards lie between them.
bool NoCardAboveItsTarget(const Klondike_Tableau& table) {
    for (const CardPtr& below : table.AllCardsDeck.Cards) {
        for (const CardPtr& above : table.GiveMeCardsOverThisCard(below)) {
            if (above->FitsInColumnOn(below.get())) return false;
        }
    }
    return true;
}

// Looks at the 28 cards of the columns (1 + 2 + ... + 7), which come first in the deck, and leaves
// out the first `First` of them. Equal ranks may follow each other. The number is a template
// argument because Count takes a plain function pointer, which can carry no value.
template <int First>
bool DealtDownwardsFrom(const Klondike_Tableau& table) {
    const auto cards = table.AllCardsDeck.Cards.begin();
    return std::ranges::is_sorted(cards + First, cards + 28, std::greater{}, &PokerCard::Number);
}

bool EachColumnDescends(const Klondike_Tableau& table) {
    return std::ranges::all_of(table.ColumnsDeck, [](const PokerDeck& column) {
        return std::ranges::is_sorted(column.Cards, std::greater{}, &PokerCard::Number);
    });
}

template <int Triples>
bool SortedTriplesAtLeast(const Klondike_Tableau& table) {
    int sorted = 0;
    // Steps by three up to the exact end, so the stock's size has to be a multiple of three. A
    // full deal leaves 24 cards and so eight triples.
    for (auto triple = table.MainDeck.Cards.begin(); triple != table.MainDeck.Cards.end(); triple += 3)
        sorted += std::ranges::is_sorted(triple, triple + 3, {}, &PokerCard::Number);
    return sorted >= Triples;
}

TEST(Deals, EveryShippedDealLaysOutAWholeDeck) {
    std::set<std::string> classes;
    for (const std::string& name : Klondike::GetShuffleNames()) {
        SCOPED_TRACE(name);
        const ShuffleAlgorithm& deal = *Klondike::GetShuffle(name);
        // typeid on the reference gives the class of the actual deal, so several names for one
        // class count once.
        classes.insert(typeid(deal).name());
        const auto table = DealWith(deal);
        EXPECT_TRUE(table.IsSound());
        EXPECT_TRUE(IsConsistent(table));
        EXPECT_EQ(table.MainDeck.Count(), 24);
        for (int column = 0; column < kColumnCount; ++column) {
            // Column 2, for example, has to show false, false, true: as many hidden cards as its
            // index, then one face up.
            std::vector<bool> faces(column, false);
            faces.push_back(true);
            EXPECT_EQ(table.GetArrayOfShownBoolsFromColumn(column), faces);
        }
        EXPECT_NE(Written(DealWith(deal)), Written(table));
    }
    EXPECT_EQ(classes.size(), 8u);
}

TEST(Deals, RandomDealsKeepTheirPromises) {
    EXPECT_EQ(Count(Shuffle_DontBuryAces(), NoAceBuried), kRounds);
    EXPECT_EQ(Count(Shuffle_DontBuryAcesBuryKings(), NoAceBuried), kRounds);
    EXPECT_EQ(Count(Shuffle_DontBuryAcesBuryKings(), AllKingsBuried), kRounds);
    EXPECT_EQ(Count(Shuffle_DontBuryNextCard(), NoCardAboveItsTarget), kRounds);

    // Both red fives fit on the 6S, so no card is valid to bury and the first one is taken after
    // all.
    auto table = Position({.Stock = "5h 5d", .Columns = "6S"});
    const CardPtr lastResort =
        Shuffle_DontBuryNextCard::GiveMeValidCardToBury(table.MainDeck.Cards, table.ColumnsDeck[0].Cards);
    EXPECT_EQ(lastResort, CardOf(table, "5h"));
}

TEST(Deals, OrderedColumnsLoosenWithTheirImpurities) {
    Shuffle_OrderColumns deal;
    EXPECT_EQ(Count(deal, DealtDownwardsFrom<0>), kRounds);
    deal.InitialImpurities = 3;
    // Skipping two cards still leaves one of the three impure ones in the range, and it seldom
    // fits by chance. Skipping all three leaves only sorted cards.
    EXPECT_LT(Count(deal, DealtDownwardsFrom<2>), kRounds / 2);
    EXPECT_EQ(Count(deal, DealtDownwardsFrom<3>), kRounds);
    deal.Impurities = 99;
    EXPECT_EQ(Count(deal, DealtDownwardsFrom<3>), 0);

    Shuffle_OrderEachColumns each;
    EXPECT_EQ(Count(each, EachColumnDescends), kRounds);
    each.RandomSwaps = 2;
    EXPECT_LT(Count(each, EachColumnDescends), kRounds / 2);
}

TEST(Deals, OrderedStocksShowTheLowestOfEachTriple) {
    EXPECT_EQ(Count(Shuffle_OrderMainDeck3(), SortedTriplesAtLeast<8>), kRounds);

    Shuffle_OrderColumnsOrderMainDeck3 both;
    EXPECT_EQ(Count(both, DealtDownwardsFrom<0>), kRounds);
    EXPECT_EQ(Count(both, SortedTriplesAtLeast<8>), kRounds);
    both.MainDeckImpurities = 3;
    // Three impurities can spoil three of the eight triples at most, so five stay sorted in every
    // round. Six must be missed at least once, or the setting would have no effect.
    EXPECT_EQ(Count(both, SortedTriplesAtLeast<5>), kRounds);
    EXPECT_LT(Count(both, SortedTriplesAtLeast<6>), kRounds);
}

TEST(Deals, OneThatLosesCardsIsReportedAndStillLaidOut) {
    struct Stockless : ShuffleAlgorithm {
        Klondike_ShuffleResult DoShuffle(CardList cards) const override {
            Klondike_ShuffleResult result;
            // Only the columns are filled; the other 24 cards are dropped, which is the loss that
            // has to be reported.
            result.FillColumnsFrom(cards);
            return result;
        }
    } deal;
    deal.Name = "Stockless";
    const test::Reports reports;
    // A complete deal goes first: the exact list of errors below shows that it reports nothing.
    DealWith(Shuffle_NormalShuffle());
    EXPECT_EQ(DealWith(deal).AllCardsDeck.Count(), 28);
    EXPECT_THAT(reports.Errors, testing::ElementsAre("Stockless is modifiying DECK!"));
}

}  // namespace
}  // namespace game
