#pragma once

#include "engine/render/Sprite.h"
#include "game/Klondike/PokerCard.h"
#include "game/foundation/core/GEvent.h"

// What a tableau announces. All events of one action carry the same `MoveIndex`: the count of moves before
// it. Those with `UserEvent` set are the ones that an undo has to take back.
namespace game {

struct PokerDeckStore;

/// How a waste card's view travels: all at once, its depth first, or its depth last.
enum class zModeCardEntityEnum { Normal, zFirst, zAfter };

/// Fired for the moved card and then for each card that it carries, when that card lies on its new pile.
struct GEvent_Game_CardMoved : GEvent<GEvent_Game_CardMoved> {
    int MoveIndex = 0;
    bool wasUndo = false;
    CardPtr originalCardMoved;
    /// The cards that will follow, bottom first. They still lie in the old column.
    CardList multiCardsMoved;
    PokerCardPosition oldPosition;
    PokerCardPosition newPosition;
};

struct GEvent_Game_IllegalMove : GEvent<GEvent_Game_IllegalMove> {
    CardPtr originalCardMoved;
    PokerCardPosition illegalPosition;
};

/// What a draw and its undo both tell. The counts are those afterwards.
struct DrawCycleDetails {
    int amountOfCardsInMain = 0;
    zModeCardEntityEnum zMode = zModeCardEntityEnum::Normal;
    DrawModeEnum drawMode = DrawModeEnum::One;
    /// The whole pile, bottom first as it lay, when the draw is one that recycles the waste.
    CardList returningCards;
    /// Otherwise the cards that changed pile, in the order taken.
    CardList nextCards;
};

struct GEvent_Game_DrawCycle : GEvent<GEvent_Game_DrawCycle>, DrawCycleDetails {
    int MoveIndex = 0;
};

struct GEvent_Game_DrawCycle_UnDo : GEvent<GEvent_Game_DrawCycle_UnDo>, DrawCycleDetails {
    int amountOfCardInOutDeck = 0;
};

/// There is no card in the stock or the waste.
struct GEvent_Game_IllegalDrawCycle : GEvent<GEvent_Game_IllegalDrawCycle> {};

/// A card was set face up or face down, whether or not that changed it.
struct GEvent_Game_Turn : GEvent<GEvent_Game_Turn> {
    /// 0 for a card set face down.
    int MoveIndex = 0;
    CardPtr originalCardTurned;
};

struct GEvent_Game_IllegalTurn : GEvent<GEvent_Game_IllegalTurn> {
    /// Null when no card lies at the position.
    CardPtr originalCardTurned;
};

struct GEVent_Game_Win : GEvent<GEVent_Game_Win> {};
struct GEVent_Game_GameIsFinishable : GEvent<GEVent_Game_GameIsFinishable> {};
struct GEVent_Game_NoMoves : GEvent<GEVent_Game_NoMoves> {};

struct GEvent_Game_ChangedSprites : GEvent<GEvent_Game_ChangedSprites> {
    std::shared_ptr<PokerDeckStore> NewAnversos;
    Sprite NewReverso;
};

}  // namespace game
