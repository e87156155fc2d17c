#pragma once

#include "game/Klondike/PokerCardPosition.h"

namespace game {

class Klondike_Tableau;
struct GEvent_Game_CardMoved;
struct GEvent_Game_DrawCycle;
struct GEvent_Game_Turn;

enum class QueueTypeEnum { Draw, Move, Turn };

/// One undo record, made from one event. The records of one action share their `MoveIndex`.
struct QueueAction {
    int MoveIndex = 0;
    QueueTypeEnum QueueType = QueueTypeEnum::Draw;
    /// Where the moved or turned card lay afterwards.
    PokerCardPosition originalCardPosition;
    /// Set just before the record is reverted: how many cards the same undo has already moved back.
    int positionOffset = 0;
    /// Where the moved card came from.
    PokerCardPosition oldPosition;
    /// How many cards a draw moved to the waste. A record without it takes back a full draw.
    std::optional<int> cardsDrawn;

    QueueAction() = default;
    explicit QueueAction(const GEvent_Game_CardMoved& event);
    explicit QueueAction(const GEvent_Game_DrawCycle& event);
    explicit QueueAction(const GEvent_Game_Turn& event);

    /// Reverts the record. False, with the tableau unchanged, when the record does not fit it.
    bool Execute(Klondike_Tableau& tableau) const;

    bool operator==(const QueueAction&) const = default;
    std::string ToString() const;
    void Fields(Archive& ar);

private:
    bool Execute_Draw_Undo(Klondike_Tableau& tableau) const;
    bool Execute_Move_Undo(Klondike_Tableau& tableau) const;
    bool Execute_Turn_Undo(Klondike_Tableau& tableau) const;
};

}  // namespace game
