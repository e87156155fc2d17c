#pragma once

#include "game/Klondike/PokerCardPosition.h"

namespace game {

enum class HintType {
    NullType = -1,
    FinalToColumns,
    Draw,
    /// A part of a column's face-up run goes to another column.
    MidColumn,
    OutToColumn,
    OutToFinal,
    /// A column's whole face-up run goes to another column.
    ColumnToColumn,
    ColumnsToFinal,
    TurnOnColumn,
};

const char* NameOf(HintType type);

/// A suggested action. The default one means "no hint".
struct Hint {
    HintType Type = HintType::NullType;
    /// The card to act on; (MainDeck, -1, -1) for a draw that turns the waste back into the stock.
    PokerCardPosition From{};
    /// The target slot; for a draw and a turn, the same as `From`.
    PokerCardPosition To{};
    /// Its number in its set, from 1, and the size of that set. Both are 0 outside a set.
    int CurrentHintID = 0;
    int MaxHints = 0;

    /// The same action, whatever its numbers.
    bool Equal(const Hint& b) const { return Type == b.Type && From == b.From && To == b.To; }
    std::string ToString() const;
};

/// The numbered hints of one position, with a cursor that cycles through them.
class HintSet {
public:
    explicit HintSet(std::vector<Hint> hints);

    const std::vector<Hint>& Hints() const { return hints_; }
    /// The cursor, from 0.
    int CurrentHintID() const { return cursor_; }
    /// The hint at the cursor, which then moves on; "no hint" for an empty set.
    Hint GetNextHint();

private:
    std::vector<Hint> hints_;
    int cursor_ = 0;
};

}  // namespace game
