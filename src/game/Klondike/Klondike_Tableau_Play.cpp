// Everything that changes the position or announces something: moves, draws, turns and their undoing.
#include <algorithm>

#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Extensions.h"

namespace game {
namespace {

// Callers fill in the event's own fields first, because firing is the last step here. `userEvent`
// is false for undoing and for automatic turns.
template <class Event>
void Announce(Event& event, const char* description, bool userEvent = true) {
    event.Description = description;
    event.UserEvent = userEvent;
    event.FireEvent();
}

/// Takes up to `count` cards, one at a time, from the top of `from` to the top of `to`.
CardList Transfer(PokerDeck& from, PokerDeck& to, int count) {
    CardList taken;
    // The last card taken ends up on top: if A, B and C leave the stock in that order, C is the
    // waste's top card. A pile that runs out ends the draw early, so a draw of three from two
    // cards moves two.
    for (; count > 0 && !from.Empty(); --count) taken.push_back(Extensions::DrawOne(from.Cards));
    to.Cards.insert(to.Cards.end(), taken.begin(), taken.end());
    return taken;
}

/// A draw, or with the piles swapped its undo: `count` cards go from `source` to `target`, but an empty
/// `source` gets the whole of `target` back, turned over.
void Cycle(PokerDeck& source, PokerDeck& target, int count, DrawCycleDetails& details) {
    // Emptiness is tested before anything is taken, so the draw that takes the last card does not
    // also recycle; that needs another call.
    if (source.Empty()) {
        details.returningCards = std::exchange(target.Cards, {});
        // The reversal puts the card drawn first back on top: a waste of A, B, C, bottom first,
        // becomes a stock of C, B, A.
        source.Cards.assign(details.returningCards.rbegin(), details.returningCards.rend());
    } else {
        details.nextCards = Transfer(source, target, count);
    }
    details.zMode =
        source.Count() < target.Count() ? zModeCardEntityEnum::zFirst : zModeCardEntityEnum::zAfter;
}

}  // namespace

bool Klondike_Tableau::MoveCardTo(CardPtr cardToMove, PokerCardPosition newPos, bool Force, bool DoChecks) {
    // `Force` skips only the rules. `CanLay` is needed in either case, because `MoveCard` uses
    // both piles and the card's index without checking them.
    if (!CanLay(cardToMove, newPos) || (!Force && !checkLegalMove(cardToMove, newPos))) {
        GEvent_Game_IllegalMove event;
        event.originalCardMoved = cardToMove;
        event.illegalPosition = newPos;
        if (!NoEvents && cardToMove) Announce(event, "GE Illegal Move Ocurred");
        return false;
    }
    MoveCard(cardToMove, newPos, /*avoidMultiMove=*/Force, /*UnDo=*/false);
    // Raised only after the move, so the events of the card and of those it carries all hold the
    // old number. A move made at 5 announces 5 and leaves 6; `UndoLastMove` goes back to 5 before
    // it looks for records.
    ++MoveIndex;
    if (DoChecks) RunGameChecks();
    return true;
}

// Does nothing when the card or the pile does not fit, and leaves `MoveIndex` to the caller. Cards
// that were carried along have to be taken back one by one.
void Klondike_Tableau::MoveCardTo_UnDo(CardPtr cardToMove, PokerCardPosition oldPos) {
    if (CanLay(cardToMove, oldPos)) MoveCard(cardToMove, oldPos, /*avoidMultiMove=*/true, /*UnDo=*/true);
}

bool Klondike_Tableau::CanLay(const CardPtr& card, PokerCardPosition target) const {
    // The comparison is by identity: an equal card from a copy of the table, or one whose position
    // is out of date, is refused.
    return card && GetCardAt(card->Position) == card && PileAt(target);
}

void Klondike_Tableau::MoveCard(const CardPtr& cardToMove, PokerCardPosition newPos, bool avoidMultiMove,
                                bool UnDo) {
    // Copied, because renumbering overwrites the card's own position.
    const PokerCardPosition oldPos = cardToMove->Position;
    // Gathered before the erase, while the positions still tell which cards lie above.
    const CardList carried =
        oldPos.InColumn() && !avoidMultiMove ? GiveMeCardsOverThisCard(cardToMove) : CardList{};

    CardList& source = PileAt(oldPos)->Cards;
    // The cards above slide down one slot until they follow. `cardToMove` must not refer to an
    // element of this pile, since the erase would put another card there.
    source.erase(source.begin() + oldPos.Card_Index);
    // The card goes on top whatever index `newPos` has, so the event below reads the final
    // position from the card.
    PileAt(newPos)->Cards.push_back(cardToMove);
    FixPositionsInDeck(oldPos);
    FixPositionsInDeck(newPos);
    Changed();

    // Listeners are called while the carried cards still lie in the old column.
    if (!NoEvents) {
        GEvent_Game_CardMoved event;
        event.MoveIndex = MoveIndex;
        event.wasUndo = UnDo;
        event.originalCardMoved = cardToMove;
        event.multiCardsMoved = carried;
        event.oldPosition = oldPos;
        event.newPosition = cardToMove->Position;
        Announce(event, "GE Card Moved", !UnDo);
    }
    // Bottom first keeps the run in order. For a 7 carrying 6 and 5, the first event lists both,
    // then 6 and 5 each move alone with an event of their own and an empty list.
    for (const CardPtr& card : carried) MoveCard(card, newPos, /*avoidMultiMove=*/true, /*UnDo=*/false);
}

void Klondike_Tableau::CicleCardsInMainDeck() {
    if (RefuseEmptyDraw()) return;
    Draw_Cicle();
    ++MoveIndex;
}

// The default suits only a full draw. If the last draw of three found just two cards, pass 2, or a
// card of the draw before goes back as well.
void Klondike_Tableau::CicleCardsInMainDeck_UnDo(std::optional<int> cardsDrawn) {
    if (!RefuseEmptyDraw()) Draw_Cicle_UnDo(cardsDrawn.value_or(static_cast<int>(DrawMode)));
}

bool Klondike_Tableau::RefuseEmptyDraw() const {
    if (!MainDeck.Empty() || !OutDeck.Empty()) return false;
    if (!NoEvents) Fire<GEvent_Game_IllegalDrawCycle>("GE NO MORE CARDS TO DRAW!");
    return true;
}

void Klondike_Tableau::Draw_Cicle() {
    GEvent_Game_DrawCycle event;
    Cycle(MainDeck, OutDeck, static_cast<int>(DrawMode), event);
    SettleStockAndWaste();
    event.MoveIndex = MoveIndex;
    event.amountOfCardsInMain = MainDeck.Count();
    event.drawMode = DrawMode;
    if (!NoEvents) Announce(event, "GE DrawCycle");
}

void Klondike_Tableau::Draw_Cicle_UnDo(int cardsDrawn) {
    GEvent_Game_DrawCycle_UnDo event;
    Cycle(OutDeck, MainDeck, cardsDrawn, event);
    SettleStockAndWaste();
    event.amountOfCardInOutDeck = OutDeck.Count();
    event.amountOfCardsInMain = MainDeck.Count();
    event.drawMode = DrawMode;
    if (!NoEvents) Announce(event, "GE DrawCycle", false);
}

// `Cycle` moves cards without touching their positions or faces, so both are put right here,
// before the draw is announced.
void Klondike_Tableau::SettleStockAndWaste() {
    FixPositionsInDeck(PokerCardPosition::Waste(0));  // Listeners to the stock's turns may look at the waste.
    FixPositionsInDeck(PokerCardPosition::Stock(0), /*checkTurn=*/true);
    FixPositionsInDeck(PokerCardPosition::Waste(0), /*checkTurn=*/true);
    Changed(/*withinTheStocksCycle=*/true);
}

bool Klondike_Tableau::checkIfTurnIsLegal(PokerCardPosition pos) const {
    const CardPtr card = GetCardAt(pos);
    return card && pos.InColumn() && card.get() == PileAt(pos)->Top() && !card->Shown;
}

bool Klondike_Tableau::TurnACard(PokerCardPosition pos, bool automatic, bool Force) {
    // `Force` allows any card that exists, even one already face up, but an empty place is still
    // refused, and the event's card is then null.
    if (!checkIfTurnIsLegal(pos) && !(Force && GetCardAt(pos))) {
        GEvent_Game_IllegalTurn event;
        event.originalCardTurned = GetCardAt(pos);
        if (!NoEvents) Announce(event, "GE Movimiento illegal: No se pueden girar la carta");
        return false;
    }
    TurnCard(pos, /*AutoEvent=*/false);  // Also an automatic turn has to be recorded for undo.
    if (!automatic) ++MoveIndex;
    return true;
}

void Klondike_Tableau::TurnACard_UNDO(PokerCardPosition pos) {
    UnTurnCard(pos, /*AutoEvent=*/true);
}

void Klondike_Tableau::TurnCard(PokerCardPosition pos, bool AutoEvent) {
    SetFace(pos, true, AutoEvent);
}

void Klondike_Tableau::UnTurnCard(PokerCardPosition pos, bool AutoEvent) {
    SetFace(pos, false, AutoEvent);
}

void Klondike_Tableau::SetFace(PokerCardPosition pos, bool shown, bool AutoEvent) {
    const CardPtr card = GetCardAt(pos);
    if (!card) return;
    card->Shown = shown;
    Changed(/*withinTheStocksCycle=*/pos.InStock() || pos.InWaste());
    if (NoEvents) return;

    GEvent_Game_Turn event;
    event.MoveIndex = shown ? MoveIndex : 0;
    event.originalCardTurned = card;
    Announce(event, shown ? "GE Card is Facing Up" : "GE Card is Facing DOWN", !AutoEvent);
}

bool Klondike_Tableau::CheckQueue() const {
    return !Queue.empty() && Queue.back().MoveIndex == MoveIndex;
}

bool Klondike_Tableau::UndoLastMove() {
    if (Queue.empty()) return false;
    // Must come first, as `CheckQueue` compares with the lowered number. A move without records
    // just lowers the counter and counts as fitted.
    --MoveIndex;

    std::vector<QueueAction> records;
    for (; CheckQueue(); Queue.pop_back()) records.push_back(Queue.back());
    std::ranges::reverse(records);
    // Turns go first so that an exposed card is face down again before cards return onto it. The
    // partition is stable to keep each group oldest first.
    std::ranges::stable_partition(
        records, [](const QueueAction& record) { return record.QueueType == QueueTypeEnum::Turn; });

    bool allFitted = true;
    int cardsMovedBack = 0;
    for (QueueAction& record : records) {
        // Each card moved back lowers those left above it. For a run that landed on slots 4, 5 and
        // 6, the third card is at 4 when its turn comes: 6 less an offset of 2.
        record.positionOffset = cardsMovedBack;
        // `&=` does not short-circuit, so the remaining records are still reverted after one
        // fails.
        allFitted &= record.Execute(*this);
        if (record.QueueType == QueueTypeEnum::Move) ++cardsMovedBack;
    }
    return allFitted;
}

void Klondike_Tableau::ChangeSprites(std::shared_ptr<PokerDeckStore> Anversos, const Sprite& Reverso) const {
    GEvent_Game_ChangedSprites event;
    event.NewAnversos = std::move(Anversos);
    event.NewReverso = Reverso;
    Announce(event, "Tableau: Change Sprites", false);
}

}  // namespace game
