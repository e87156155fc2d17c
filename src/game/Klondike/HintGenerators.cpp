/*
 * Reads a position and lists the actions of one kind, without changing the table. `AppendHints`
 * picks the generator method for the kind; that method chooses the source cards and hands them to
 * one of three helpers, which settle the target and append to the caller's vector. The numbers in
 * the hints stay 0 until a `HintSet` takes them.
 */
#include "game/Klondike/HintGenerators.h"

#include <algorithm>

#include "game/Klondike/ColumnUnTurnedParity.h"
#include "game/Klondike/Klondike_Tableau.h"

namespace game {
namespace {

/// Which columns a kind of hint may point at.
bool AnyColumn(const PokerDeck&) {
    return true;
}
// Used for foundation cards, which are brought down only onto another card and not to an empty
// column.
bool HoldsCards(const PokerDeck& column) {
    return !column.Empty();
}
bool EmptyOrFaceUp(const PokerDeck& column) {
    return column.Empty() || std::ranges::any_of(column.Cards, &Card::Shown);
}

class Generator {
public:
    Generator(HintType type, const Klondike_Tableau& tableau, std::vector<Hint>& hints)
        : type_(type), tableau_(tableau), hints_(hints) {}

    void FinalToColumns() {
        for (const PokerDeck& foundation : tableau_.FinalDecks) ToColumns(foundation.Top(), HoldsCards);
    }

    void Draw() {
        constexpr PokerCardPosition kRecycle{PokerPosition_Deck_Enum::MainDeck, -1, -1};
        if (const PokerCard* top = tableau_.MainDeck.Top()) {
            InPlace(top->Position);
        } else if (!tableau_.OutDeck.Empty()) {
            InPlace(kRecycle);
        }
    }

    void MidColumn() {
        for (const CardList& run : tableau_.GetUnturnedColumns()) {
            // Index 0 is left to `ColumnToColumn`, and a run of five gives 1, 2 and 3. Adding to
            // `index` instead of subtracting from the unsigned size keeps an empty run from
            // wrapping to a huge bound.
            for (std::size_t index = 1; index + 1 < run.size(); ++index)
                ToColumns(run[index].get(), EmptyOrFaceUp);
        }
    }

    void OutToColumns() { ToColumns(tableau_.OutDeck.Top(), AnyColumn); }

    void OutToFinal() { ToFirstFoundation(tableau_.OutDeck.Top()); }

    void ColumnToColumn() {
        for (const ColumnUnTurnedParity& run : tableau_.GetUnturnParities()) {
            if (run.Type == ColumnUnTurnedType::Null) continue;
            const PokerCard& base = run.FirstCard;
            // A king at the bottom of its column would only swap one empty column for another, and
            // the hint would keep coming back. A king at index 3 still counts, since moving it
            // uncovers index 2.
            const bool settledKing = base.Number == PokerCard_Number_Enum::K && base.Position.Card_Index == 0;
            if (!settledKing) ToColumns(&base, EmptyOrFaceUp);
        }
    }

    void ColumnsToFinal() {
        for (const PokerDeck& column : tableau_.ColumnsDeck) ToFirstFoundation(column.Top());
    }

    void TurnOnColumn() {
        for (const PokerDeck& column : tableau_.ColumnsDeck) {
            if (!column.Empty() && !column.Top()->Shown) InPlace(column.Top()->Position);
        }
    }

private:
    void InPlace(PokerCardPosition position) { hints_.push_back({type_, position, position}); }

    void ToColumns(const PokerCard* card, bool (*isTarget)(const PokerDeck&)) {
        // A null card, the top of an empty pile, gives no hints, so callers needn't test for one.
        for (int index = 0; card && index < kColumnCount; ++index) {
            const PokerDeck& column = tableau_.ColumnsDeck[index];
            // `Count()` is the first free slot, the one index that `checkLegalMove` accepts on the
            // real table.
            if (card->FitsInColumnOn(column.Top()) && isTarget(column))
                hints_.push_back({type_, card->Position, PokerCardPosition::Column(index, column.Count())});
        }
    }

    void ToFirstFoundation(const PokerCard* card) {
        for (int index = 0; card && index < kFoundationCount; ++index) {
            const PokerDeck& foundation = tableau_.FinalDecks[index];
            if (!card->FitsInFoundationOn(foundation.Top())) continue;
            hints_.push_back(
                {type_, card->Position, PokerCardPosition::Foundation(index, foundation.Count())});
            // An ace fits on every empty foundation; stopping at the first gives one hint instead
            // of up to four.
            return;
        }
    }

    HintType type_;
    const Klondike_Tableau& tableau_;
    std::vector<Hint>& hints_;
};

}  // namespace

void AppendHints(HintType type, const Klondike_Tableau& tableau, std::vector<Hint>& hints) {
    Generator generator(type, tableau, hints);
    switch (type) {
        case HintType::FinalToColumns: return generator.FinalToColumns();
        case HintType::Draw: return generator.Draw();
        case HintType::MidColumn: return generator.MidColumn();
        case HintType::OutToColumn: return generator.OutToColumns();
        case HintType::OutToFinal: return generator.OutToFinal();
        case HintType::ColumnToColumn: return generator.ColumnToColumn();
        case HintType::ColumnsToFinal: return generator.ColumnsToFinal();
        case HintType::TurnOnColumn: return generator.TurnOnColumn();
        case HintType::NullType: return;
    }
}

}  // namespace game
