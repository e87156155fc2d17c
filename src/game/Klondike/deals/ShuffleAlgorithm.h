#pragma once

#include <array>

#include "game/Klondike/PokerDeck.h"

namespace game {

class Klondike_Tableau;

/// A deal in the making. Its waste and foundations are always empty.
struct Klondike_ShuffleResult {
    /// The column cards in the order in which they were placed, then the stock from the bottom.
    PokerDeck AllCardsDeck;
    std::array<PokerDeck, kColumnCount> Columns;
    PokerDeck MainDeck;

    /// Lays `card` on a column; face up when it completes it.
    void Place(int column, CardPtr card);
    /// Completes column after column, each from the bottom, with the cards that `next(column)` gives.
    void FillColumns(const std::function<CardPtr(int column)>& next);
    /// The same with the cards from the top of `cards`.
    void FillColumnsFrom(CardList& cards);
    /// Makes `cards`, bottom first, the stock.
    void SetStock(CardList cards);
};

/// A way to deal. Each is a record in the settings folder "Shuffles", whose member "Class" names the
/// subclass.
class ShuffleAlgorithm {
public:
    /// The key by which the remote configuration asks for it.
    std::string Name;

    virtual ~ShuffleAlgorithm() = default;

    /// Deals copies of the 52 cards of `deck` onto `tableau`, replacing what lay there. A deal that loses
    /// or adds cards is reported, and laid out all the same.
    void Shuffle(const PokerDeck& deck, Klondike_Tableau& tableau) const;
    virtual void Fields(Archive& ar) { RECORD_FIELDS(ar, Name); }

protected:
    /// At least `min` and below `max`.
    static int Random(int min, int max);
    /// `cards` are the deal's own, and have been shuffled once.
    virtual Klondike_ShuffleResult DoShuffle(CardList cards) const = 0;
};

}  // namespace game
