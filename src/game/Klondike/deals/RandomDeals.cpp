/*
 * Turns a list of already shuffled cards into columns and a stock. The ace deals lay the face-down
 * cards while the aces are set aside, then mix the aces into what is left for the face-up cards
 * and the stock. Columns are filled before the list is moved into the stock, because filling draws
 * from that same list.
 */
#include "game/Klondike/deals/RandomDeals.h"

#include <algorithm>

#include "game/foundation/core/Extensions.h"

namespace game {
namespace {

// Columns of 1 to 7 cards hide all but their last one: 0 + 1 + 2 + 3 + 4 + 5 + 6 = 21.
constexpr std::size_t kFaceDownCards = 21;

/// Removes the cards of one rank, and returns them in the order in which they lay.
CardList TakeOut(CardList& cards, PokerCard_Number_Enum number) {
    // The test is negated because the call returns the second group, the cards that fail it.
    const auto ofRank =
        std::ranges::stable_partition(cards, [&](const CardPtr& card) { return card->Number != number; });
    CardList taken(ofRank.begin(), ofRank.end());
    cards.erase(ofRank.begin(), ofRank.end());
    return taken;
}

Klondike_ShuffleResult DealFaceDownCards(CardList& pool) {
    Klondike_ShuffleResult result;
    for (int column = 0; column < kColumnCount; ++column) {
        // Stops one card short in each column, so column 0 gets none here and `FillColumnsFrom`
        // later adds the face-up card.
        for (int row = 0; row < column; ++row) result.Place(column, Extensions::DrawOne(pool));
    }
    return result;
}

/// Shuffles the aces back into `cards`, and deals the face-up cards and the stock from them.
void FinishWithAces(Klondike_ShuffleResult& result, CardList cards, const CardList& aces) {
    cards.insert(cards.end(), aces.begin(), aces.end());
    Extensions::Shuffle(cards);
    result.FillColumnsFrom(cards);
    result.SetStock(std::move(cards));
}

}  // namespace

Klondike_ShuffleResult Shuffle_NormalShuffle::DoShuffle(CardList cards) const {
    Klondike_ShuffleResult result;
    result.FillColumnsFrom(cards);
    result.SetStock(std::move(cards));
    return result;
}

Klondike_ShuffleResult Shuffle_DontBuryAces::DoShuffle(CardList cards) const {
    const CardList aces = TakeOut(cards, PokerCard_Number_Enum::Ace);
    Klondike_ShuffleResult result = DealFaceDownCards(cards);
    FinishWithAces(result, std::move(cards), aces);
    return result;
}

Klondike_ShuffleResult Shuffle_DontBuryAcesBuryKings::DoShuffle(CardList cards) const {
    const CardList aces = TakeOut(cards, PokerCard_Number_Enum::Ace);
    // The 4 kings and 17 drawn cards fill the face-down places exactly, so no king is left over.
    // `cards` keeps 27, and the aces make it 31: 7 face up and 24 in the stock.
    CardList pool = TakeOut(cards, PokerCard_Number_Enum::K);
    while (pool.size() < kFaceDownCards) pool.push_back(Extensions::DrawOne(cards));
    Extensions::Shuffle(pool);
    Klondike_ShuffleResult result = DealFaceDownCards(pool);
    FinishWithAces(result, std::move(cards), aces);
    return result;
}

CardPtr Shuffle_DontBuryNextCard::GiveMeValidCardToBury(CardList& deck, const CardList& toAvoid) {
    const auto isRefused = [&](const PokerCard& candidate) {
        return std::ranges::any_of(
            toAvoid, [&](const CardPtr& below) { return candidate.FitsInColumnOn(below.get()); });
    };
    // The search stops at index 0 without testing that card, which makes it the fallback. The deck
    // must not be empty, or the unsigned subtraction would wrap.
    std::size_t index = deck.size() - 1;
    while (index > 0 && isRefused(*deck.at(index))) --index;
    return Extensions::DrawAt(deck, index);
}

Klondike_ShuffleResult Shuffle_DontBuryNextCard::DoShuffle(CardList cards) const {
    Klondike_ShuffleResult result;
    // The column is read anew for each card, so the check covers what has been placed there so
    // far.
    result.FillColumns(
        [&](int column) { return GiveMeValidCardToBury(cards, result.Columns[column].Cards); });
    result.SetStock(std::move(cards));
    return result;
}

}  // namespace game
