/*
 * Gives hints their text, and numbers a position's hints when the set is built, so that each one
 * knows its place and the set's size while the cursor hands them out in a circle.
 */
#include "game/Klondike/Hint.h"

#include <fmt/format.h>

namespace game {

const char* NameOf(HintType type) {
    switch (type) {
        case HintType::NullType: return "NullType";
        case HintType::FinalToColumns: return "FinalToColumns";
        case HintType::Draw: return "Draw";
        case HintType::MidColumn: return "MidColumn";
        case HintType::OutToColumn: return "OutToColumn";
        case HintType::OutToFinal: return "OutToFinal";
        case HintType::ColumnToColumn: return "ColumnToColumn";
        case HintType::ColumnsToFinal: return "ColumnsToFinal";
        case HintType::TurnOnColumn: return "TurnOnColumn";
    }
    return "?";
}

std::string Hint::ToString() const {
    return fmt::format("Hint: {} {} -> {}", NameOf(Type), From.ToString(), To.ToString());
}

HintSet::HintSet(std::vector<Hint> hints) : hints_(std::move(hints)) {
    int number = 0;
    for (Hint& hint : hints_) {
        hint.CurrentHintID = ++number;
        hint.MaxHints = static_cast<int>(hints_.size());
    }
}

Hint HintSet::GetNextHint() {
    if (hints_.empty()) return {};
    const Hint hint = hints_[cursor_];
    // `MaxHints` equals the size of the set and can't be 0 past the check above, so the remainder
    // is defined. With three hints the cursor goes 0, 1, 2, 0.
    cursor_ = (cursor_ + 1) % hint.MaxHints;
    return hint;
}

}  // namespace game
