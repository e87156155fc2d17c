/*
 * Searches depth first through the positions that draws and card moves can reach, until a move
 * makes progress or nothing is left to look at. The constructor packs the tableau into a Spot of
 * plain bytes and queues it; Run takes spots off toExplore_ and hands each to Explore, which
 * either answers true or passes the resulting spots to Consider. Consider queues a spot only when
 * its hash is new to seen_, so going round the stock again and again comes to an end. The queue,
 * the hashes and the count carry over from one Run to the next.
 */
#include "game/Klondike/ProgressSearch.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "game/Klondike/Klondike_Tableau.h"

namespace game {
namespace {

constexpr int kRanks = 13;
/// How many positions go by between two looks at a stop request.
constexpr int kPositionsBetweenStopChecks = 256;

int SuitIndex(PokerCard_Suit_Enum suit) {
    switch (suit) {
        case PokerCard_Suit_Enum::Hearts: return 0;
        case PokerCard_Suit_Enum::Diamonds: return 1;
        case PokerCard_Suit_Enum::Clubs: return 2;
        case PokerCard_Suit_Enum::Spades: return 3;
    }
    return 0;
}

// Codes start at 1, so 0 stays free for unused bytes: the Queen of Clubs is 2 * 13 + 12 = 38.
std::uint8_t CodeOf(const PokerCard& card) {
    return static_cast<std::uint8_t>(SuitIndex(card.Suit) * kRanks + card.Number_int());
}

// Taking 1 off first keeps a King in its own suit: code 13 gives 12 % 13 + 1 = 13, where 13 % 13
// would give 0.
int RankOf(std::uint8_t card) {
    return (card - 1) % kRanks + 1;
}

int SuitOf(std::uint8_t card) {
    return (card - 1) / kRanks;
}

bool IsRed(std::uint8_t card) {
    return SuitOf(card) < 2;
}

std::uint8_t CardOf(int suit, int rank) {
    return static_cast<std::uint8_t>(suit * kRanks + rank);
}

}  // namespace

int ProgressSearch::Spot::Begin(int pile) const {
    int begin = 0;
    for (int before = 0; before < pile; ++before) begin += Length[before];
    return begin;
}

// The run is set aside first because closing the gap overwrites it. Length[from] drops before
// End(to) is asked, so that toEnd fits the closed-up array. With stock a b c and waste d, moving
// one card from stock to waste gives a b d, then a b d c.
void ProgressSearch::Spot::Move(int from, int count, int to) {
    std::array<CardCode, 52> run{};
    const int fromEnd = End(from), all = End(kPiles - 1);
    std::copy(Cards.begin() + fromEnd - count, Cards.begin() + fromEnd, run.begin());
    std::copy(Cards.begin() + fromEnd, Cards.begin() + all, Cards.begin() + fromEnd - count);
    Length[from] -= count;
    const int toEnd = End(to);
    std::copy_backward(Cards.begin() + toEnd, Cards.begin() + all - count, Cards.begin() + all);
    std::copy(run.begin(), run.begin() + count, Cards.begin() + toEnd);
    Length[to] += count;
}

void ProgressSearch::Spot::Push(int pile, CardCode card) {
    const int at = End(pile), all = End(kPiles - 1);
    std::copy_backward(Cards.begin() + at, Cards.begin() + all, Cards.begin() + all + 1);
    Cards[at] = card;
    ++Length[pile];
}

void ProgressSearch::Spot::Pop(int pile) {
    const int at = End(pile) - 1, all = End(kPiles - 1);
    std::copy(Cards.begin() + at + 1, Cards.begin() + all, Cards.begin() + at);
    // Without this a stale code would stay behind the last card, and equal positions would differ
    // in their bytes and be looked at twice.
    Cards[all - 1] = 0;
    --Length[pile];
}

ProgressSearch::ProgressSearch(const Klondike_Tableau& position)
    : drawCount_(std::max(1, static_cast<int>(position.DrawMode))) {
    // Enough for most searches, which saves the first steps of growing.
    constexpr std::size_t kUsualPositions = 2048;
    seen_.reserve(kUsualPositions);
    toExplore_.reserve(kUsualPositions);
    Spot start;
    int laid = 0;
    const auto lay = [&](int pile, CardList::const_iterator begin, CardList::const_iterator end) {
        for (auto card = begin; card != end; ++card) start.Cards[laid++] = CodeOf(**card);
        start.Length[pile] = static_cast<std::uint8_t>(end - begin);
    };
    lay(kStock, position.MainDeck.Cards.begin(), position.MainDeck.Cards.end());
    lay(kWaste, position.OutDeck.Cards.begin(), position.OutDeck.Cards.end());
    bool bareFaceDownCard = false;
    for (int column = 0; column < kColumnCount; ++column) {
        const CardList& cards = position.ColumnsDeck[column].Cards;
        const auto firstUp = std::ranges::find_if(cards, [](const CardPtr& card) { return card->Shown; });
        faceDown_[kFirstColumn + column] = static_cast<int>(firstUp - cards.begin());
        lay(kFirstColumn + column, firstUp, cards.end());
        // A face-down card above face-up ones does not happen in play; it would count as laid bare too.
        bareFaceDownCard |= !cards.empty() && !cards.back()->Shown;
    }
    for (const PokerDeckFinal& foundation : position.FinalDecks) {
        if (foundation.Empty()) continue;
        const PokerCard& top = *foundation.Cards.back();
        std::uint8_t& home = start.Home[SuitIndex(top.Suit)];
        home = std::max(home, static_cast<std::uint8_t>(top.Number_int()));
    }
    startHome_ = start.Home;
    if (bareFaceDownCard) {
        verdict_ = Verdict::Progress;
        return;
    }
    Consider(start);
}

// The limit counts from construction, not per call: Run(1000) and then Run(3000) looks at up to
// 2000 more.
ProgressSearch::Verdict ProgressSearch::Run(int positions, const std::stop_token& stop) {
    while (verdict_ == Verdict::Open && explored_ < positions) {
        if (toExplore_.empty()) {
            verdict_ = Verdict::NoProgress;
            break;
        }
        if (explored_ % kPositionsBetweenStopChecks == 0 && stop.stop_requested()) break;
        // A copy, because Explore pushes onto the same vector, which may move its elements.
        const Spot spot = toExplore_.back();
        toExplore_.pop_back();
        ++explored_;
        if (Explore(spot)) verdict_ = Verdict::Progress;
    }
    return verdict_;
}

void ProgressSearch::Consider(const Spot& next) {
    // The hash covers raw bytes, so the type must have no padding, whose content could differ
    // between equal spots.
    static_assert(std::has_unique_object_representations_v<Spot>);
    const std::string_view bytes(reinterpret_cast<const char*>(&next), sizeof next);
    if (seen_.insert(std::hash<std::string_view>()(bytes)).second) toExplore_.push_back(next);
}

bool ProgressSearch::FitsOnColumn(CardCode card, int pile, const Spot& spot) const {
    // A length of 0 says only that no face-up card lies here; the column takes a King only if no
    // face-down card is left either.
    if (spot.Length[pile] == 0) return faceDown_[pile] == 0 && RankOf(card) == kRanks;
    const CardCode below = spot.Top(pile);
    return RankOf(below) == RankOf(card) + 1 && IsRed(below) != IsRed(card);
}

// With the 5 home at the start and then taken down, putting it back is no progress, but the 6
// after it is.
bool ProgressSearch::IsProgressHome(CardCode card) const {
    return RankOf(card) > startHome_[SuitOf(card)];
}

bool ProgressSearch::Explore(const Spot& from) {
    constexpr int kEndOfColumns = kFirstColumn + kColumnCount;

    // The waste's top card, home or onto a column.
    if (from.Length[kWaste] > 0) {
        const CardCode card = from.Top(kWaste);
        if (RankOf(card) == from.Home[SuitOf(card)] + 1) return true;  // No waste card was ever home.
        for (int target = kFirstColumn; target < kEndOfColumns; ++target) {
            if (!FitsOnColumn(card, target, from)) continue;
            Spot next = from;
            next.Move(kWaste, 1, target);
            Consider(next);
        }
    }

    // Any face-up card of a column with those above it: the top one home, and any onto another column.
    for (int source = kFirstColumn; source < kEndOfColumns; ++source) {
        const int begin = from.Begin(source), count = from.Length[source];
        for (int index = 0; index < count; ++index) {
            const CardCode card = from.Cards[begin + index];
            // The lowest face-up card takes all those above it along, so moving it uncovers the
            // face-down card beneath.
            const bool laysBare = index == 0 && faceDown_[source] > 0;
            if (index + 1 == count && RankOf(card) == from.Home[SuitOf(card)] + 1) {
                if (laysBare || IsProgressHome(card)) return true;
                Spot next = from;
                next.Pop(source);
                ++next.Home[SuitOf(card)];
                Consider(next);
            }
            for (int target = kFirstColumn; target < kEndOfColumns; ++target) {
                if (target == source || !FitsOnColumn(card, target, from)) continue;
                // This comes before the skip below, since a King that leaves face-down cards for
                // an empty column is progress.
                if (laysBare) return true;
                // A whole column to an empty one changes nothing that matters.
                if (index == 0 && from.Length[target] == 0) continue;
                Spot next = from;
                next.Move(source, count - index, target);
                Consider(next);
            }
        }
    }

    // A foundation's top card back onto a column.
    for (int suit = 0; suit < static_cast<int>(from.Home.size()); ++suit) {
        if (from.Home[suit] == 0) continue;
        const CardCode card = CardOf(suit, from.Home[suit]);
        for (int target = kFirstColumn; target < kEndOfColumns; ++target) {
            if (!FitsOnColumn(card, target, from)) continue;
            Spot next = from;
            --next.Home[suit];
            next.Push(target, card);
            Consider(next);
        }
    }

    // A draw, or turning the waste back over.
    Spot next = from;
    if (from.Length[kStock] > 0) {
        // Cards go one by one, so the last one drawn ends on top; with three to draw and two left,
        // two move.
        for (int drawn = 0; drawn < drawCount_ && next.Length[kStock] > 0; ++drawn)
            next.Move(kStock, 1, kWaste);
    } else if (from.Length[kWaste] > 0) {
        // The stock is empty here, so the waste starts at byte 0. Waste a b c with c on top
        // becomes stock c b a, and a is drawn first again.
        std::reverse(next.Cards.begin(), next.Cards.begin() + from.Length[kWaste]);
        std::swap(next.Length[kStock], next.Length[kWaste]);
    } else {
        return false;
    }
    Consider(next);
    return false;
}

}  // namespace game
