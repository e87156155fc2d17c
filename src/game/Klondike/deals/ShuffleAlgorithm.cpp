/*
 * Runs a deal and moves its outcome onto the tableau. `Shuffle` gives the subclass's `DoShuffle` a
 * shuffled copy of the deck; that builds a result through `Place`, `FillColumns` and `SetStock`,
 * which also record each card's position. The columns have to be laid before the stock, since both
 * append to `AllCardsDeck`.
 */
#include "game/Klondike/deals/ShuffleAlgorithm.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Extensions.h"
#include "game/foundation/core/Trace.h"

namespace game {

void Klondike_ShuffleResult::Place(int column, CardPtr card) {
    // The count is taken before the card is added, so it is the card's own index. Column 3 takes
    // indices 0 to 3, and only index 3 is shown.
    card->Position = PokerCardPosition::Column(column, Columns[column].Count());
    card->Shown = card->Position.Card_Index == column;
    Columns[column].Cards.push_back(card);
    AllCardsDeck.Cards.push_back(std::move(card));
}

void Klondike_ShuffleResult::FillColumns(const std::function<CardPtr(int column)>& next) {
    for (int column = 0; column < kColumnCount; ++column) {
        while (Columns[column].Count() <= column) Place(column, next(column));
    }
}

void Klondike_ShuffleResult::FillColumnsFrom(CardList& cards) {
    FillColumns([&](int) { return Extensions::DrawOne(cards); });
}

void Klondike_ShuffleResult::SetStock(CardList cards) {
    MainDeck.Cards = std::move(cards);
    int index = 0;
    for (const CardPtr& card : MainDeck.Cards) {
        card->Position = PokerCardPosition::Stock(index++);
        AllCardsDeck.Cards.push_back(card);
    }
}

int ShuffleAlgorithm::Random(int min, int max) {
    return engine::Random::Range(min, max);
}

void ShuffleAlgorithm::Shuffle(const PokerDeck& deck, Klondike_Tableau& tableau) const {
    PokerDeck working = deck.HardCopy();
    Klondike_ShuffleResult result = DoShuffle(std::move(working.ShuffleDeck()));
    // Compares only the number of cards, so a swapped or doubled card with the right total is not
    // reported.
    if (result.AllCardsDeck.Count() != deck.Count()) Trace::LogError(Name + " is modifiying DECK!");
    tableau.MainDeck = std::move(result.MainDeck);
    tableau.OutDeck = {};
    tableau.FinalDecks = {};
    tableau.ColumnsDeck = std::move(result.Columns);
    tableau.AllCardsDeck = std::move(result.AllCardsDeck);
    tableau.ResetHints();
}

}  // namespace game
