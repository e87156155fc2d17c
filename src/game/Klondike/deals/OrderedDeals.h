#pragma once

#include "game/Klondike/deals/ShuffleAlgorithm.h"

// The deals that are made easier by ordering cards by rank. Their fields put some chance back.
namespace game {

/// The 28 column cards run downwards in rank from the first one dealt to the last.
class Shuffle_OrderColumns : public ShuffleAlgorithm {
public:
    /// So many of the first cards dealt are random picks among the 28 instead.
    int InitialImpurities = 0;
    /// And so many of the later ones.
    int Impurities = 0;

    void Fields(Archive& ar) override { RECORD_FIELDS(ar, Name, InitialImpurities, Impurities); }

protected:
    Klondike_ShuffleResult DealColumns(CardList& cards) const;

private:
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// Each column by itself runs downwards in rank from its bottom.
class Shuffle_OrderEachColumns : public ShuffleAlgorithm {
public:
    /// Swaps of two neighbours in each column; no more than the column has cards.
    int RandomSwaps = 0;

    void Fields(Archive& ar) override { RECORD_FIELDS(ar, Name, RandomSwaps); }

private:
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// Random columns, and a stock in which each draw of three shows the lowest of the three.
class Shuffle_OrderMainDeck3 : public ShuffleAlgorithm {
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

/// The columns of `Shuffle_OrderColumns` with the stock of `Shuffle_OrderMainDeck3`.
class Shuffle_OrderColumnsOrderMainDeck3 : public Shuffle_OrderColumns {
public:
    /// So many of the stock's eight triples stay unsorted.
    int MainDeckImpurities = 0;

    void Fields(Archive& ar) override {
        Shuffle_OrderColumns::Fields(ar);
        RECORD_FIELDS(ar, MainDeckImpurities);
    }

private:
    Klondike_ShuffleResult DoShuffle(CardList cards) const override;
};

}  // namespace game
