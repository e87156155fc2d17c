/*
 * Deals cards from a given order but sorts parts of them by rank, in some deals with a set number
 * of random exceptions. Each DoShuffle fills the columns first and then lays what remains as the
 * stock. Draw and DrawAscending take their cards out of the caller's list, so the order of these
 * steps matters.
 */
#include "game/Klondike/deals/OrderedDeals.h"

#include <algorithm>

#include "game/foundation/core/Extensions.h"

namespace game {
namespace {

constexpr int kColumnCards = 28;
constexpr int kStockTriples = 8;

/// Up to `count` cards from the top, in the order drawn.
CardList Draw(CardList& cards, int count) {
    CardList drawn;
    for (; count > 0 && !cards.empty(); --count) drawn.push_back(Extensions::DrawOne(cards));
    return drawn;
}

CardList DrawAscending(CardList& cards, int count) {
    CardList drawn = Draw(cards, count);
    std::ranges::stable_sort(drawn, std::less{}, &PokerCard::Number);
    return drawn;
}

/// `count` flags, of which `set` random ones are true.
std::vector<bool> RandomFlags(int count, int set) {
    std::vector<bool> flags(count);
    // Asking for more true flags than there are sets them all, and a negative number sets none.
    std::fill_n(flags.begin(), std::clamp(set, 0, count), true);
    Extensions::Shuffle(flags);
    return flags;
}

/// Restacks `cards` three at a time, each triple with its lowest card at the bottom unless `unsorted` flags
/// it.
CardList InOrderedTriples(CardList cards, const std::vector<bool>& unsorted) {
    CardList stock;
    for (std::size_t index = 0; !cards.empty(); ++index) {
        CardList triple = Draw(cards, 3);
        // Cards 4, 9 and 2 are sorted to 9, 4, 2 and stacked from the back as 2, 4, 9, so the 9 is
        // on top. With no flags at all, each triple is sorted.
        if (index >= unsorted.size() || !unsorted[index])
            std::ranges::stable_sort(triple, std::greater{}, &PokerCard::Number);
        stock.insert(stock.end(), triple.rbegin(), triple.rend());
    }
    return stock;
}

}  // namespace

Klondike_ShuffleResult Shuffle_OrderColumns::DealColumns(CardList& cards) const {
    CardList sorted = DrawAscending(cards, kColumnCards);
    const int initial = std::clamp(InitialImpurities, 0, kColumnCards);
    std::vector<bool> impure = RandomFlags(kColumnCards - initial, Impurities);
    // With 3 initial and 5 further impurities, 25 shuffled flags hold 5 true ones and 3 more go in
    // front, so there are still 28, one for each column card.
    impure.insert(impure.begin(), initial, true);

    Klondike_ShuffleResult result;
    int dealt = 0;
    result.FillColumns([&](int) {
        return impure[dealt++] ? Extensions::DrawOneRandom(sorted) : Extensions::DrawOne(sorted);
    });
    return result;
}

Klondike_ShuffleResult Shuffle_OrderColumns::DoShuffle(CardList cards) const {
    Klondike_ShuffleResult result = DealColumns(cards);
    result.SetStock(std::move(cards));
    return result;
}

Klondike_ShuffleResult Shuffle_OrderEachColumns::DoShuffle(CardList cards) const {
    Klondike_ShuffleResult result;
    for (int column = 0; column < kColumnCount; ++column) {
        CardList pile = DrawAscending(cards, column + 1);
        std::ranges::reverse(pile);
        // Column 0 has one card and so no pair to swap. Column 2 with RandomSwaps at 5 gets 3
        // swaps, and a later one may undo an earlier one.
        const int swaps = column == 0 ? 0 : std::min(RandomSwaps, column + 1);
        for (int swap = 0; swap < swaps; ++swap) {
            const int lower = Random(0, column);
            Extensions::Swap(pile, lower, lower + 1);
        }
        for (const CardPtr& card : pile) result.Place(column, card);
    }
    result.SetStock(std::move(cards));
    return result;
}

Klondike_ShuffleResult Shuffle_OrderMainDeck3::DoShuffle(CardList cards) const {
    Klondike_ShuffleResult result;
    result.FillColumnsFrom(cards);
    result.SetStock(InOrderedTriples(std::move(cards), {}));
    return result;
}

Klondike_ShuffleResult Shuffle_OrderColumnsOrderMainDeck3::DoShuffle(CardList cards) const {
    // This leaves 24 of 52 cards, which make the 8 triples that get a flag below.
    Klondike_ShuffleResult result = DealColumns(cards);
    result.SetStock(InOrderedTriples(std::move(cards), RandomFlags(kStockTriples, MainDeckImpurities)));
    return result;
}

}  // namespace game
