/*
 * Turns game events into undo records and reverts them on a tableau. Each constructor fills just
 * the fields that its kind of record needs, and Execute picks the matching undo by QueueType. The
 * undos answer false for a record that does not fit the tableau.
 */
#include "game/Klondike/QueueAction.h"

#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Trace.h"

namespace game {

QueueAction::QueueAction(const GEvent_Game_CardMoved& event)
    : MoveIndex(event.MoveIndex),
      QueueType(QueueTypeEnum::Move),
      originalCardPosition(event.newPosition),
      oldPosition(event.oldPosition) {}

QueueAction::QueueAction(const GEvent_Game_DrawCycle& event)
    : MoveIndex(event.MoveIndex),
      QueueType(QueueTypeEnum::Draw),
      cardsDrawn(static_cast<int>(event.nextCards.size())) {}

// The position is copied now, as the card's own changes with later moves.
QueueAction::QueueAction(const GEvent_Game_Turn& event)
    : MoveIndex(event.MoveIndex),
      QueueType(QueueTypeEnum::Turn),
      originalCardPosition(event.originalCardTurned->Position) {}

bool QueueAction::Execute(Klondike_Tableau& tableau) const {
    switch (QueueType) {
        case QueueTypeEnum::Draw: return Execute_Draw_Undo(tableau);
        case QueueTypeEnum::Move: return Execute_Move_Undo(tableau);
        case QueueTypeEnum::Turn: return Execute_Turn_Undo(tableau);
    }
    return false;
}

bool QueueAction::Execute_Draw_Undo(Klondike_Tableau& tableau) const {
    // A count above the draw mode cannot come from one draw, such as 3 in a game that draws one; a
    // missing count passes.
    if (cardsDrawn && (*cardsDrawn < 0 || *cardsDrawn > static_cast<int>(tableau.DrawMode))) return false;
    tableau.CicleCardsInMainDeck_UnDo(cardsDrawn);
    return !tableau.MainDeck.Empty() || !tableau.OutDeck.Empty();
}

bool QueueAction::Execute_Move_Undo(Klondike_Tableau& tableau) const {
    CardPtr card;
    // A run laid at Columns[4][5] to Columns[4][7] gets the offsets 0, 1 and 2, so its cards are
    // looked up at 5 - 0, 6 - 1 and 7 - 2, each time index 5.
    if (originalCardPosition.IsPossible() && oldPosition.IsPossible()) {
        // A run goes back lowest card first, so its other cards have sunk by the number that have left.
        card = tableau.GetCardAt(originalCardPosition.Above(oldPosition.InColumn() ? -positionOffset : 0));
    }
    if (!card) {
        Trace::LogError("NO CARD!");
        return false;
    }
    tableau.MoveCardTo_UnDo(card, oldPosition);
    return true;
}

bool QueueAction::Execute_Turn_Undo(Klondike_Tableau& tableau) const {
    if (!tableau.GetCardAt(originalCardPosition)) return false;
    tableau.TurnACard_UNDO(originalCardPosition);
    return true;
}

std::string QueueAction::ToString() const {
    switch (QueueType) {
        case QueueTypeEnum::Draw: return "Draw";
        case QueueTypeEnum::Move:
            return "Move " + originalCardPosition.ToString() + " -- " + oldPosition.ToString();
        case QueueTypeEnum::Turn: return "Turn";
    }
    return "QueueElement";
}

void QueueAction::Fields(Archive& ar) {
    PokerCard originalCard;  // The file format has room for a card that no record uses.
    RECORD_FIELDS(ar, MoveIndex, QueueType);
    ar.Field("_originalCardPosition", originalCardPosition);
    // Written to keep the layout, and skipped on reading.
    if (!ar.Reading()) RECORD_FIELDS(ar, originalCard);
    RECORD_FIELDS(ar, positionOffset, oldPosition);
    // An absent count is left out when writing, so that it can stay absent when the record is read
    // again.
    if (ar.Reading() || cardsDrawn) RECORD_FIELDS(ar, cardsDrawn);
}

}  // namespace game
