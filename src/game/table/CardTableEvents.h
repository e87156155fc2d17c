#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "game/Klondike/PokerCard.h"
#include "game/foundation/core/GEvent.h"
#include "game/toolkit/ui/Orientation.h"

// The events of the table's layout, its card views and its input.
namespace game {

class CardPlayerInterface;

struct GEvent_Game_InitEmptySpaces : GEvent<GEvent_Game_InitEmptySpaces> {
    /// Indexed by `PokerPosition_Deck_Enum`.
    std::array<Sprite, 4> EmptySprite;
};

struct GEvent_Game_Initialize_OrientationAnchors : GEvent<GEvent_Game_Initialize_OrientationAnchors> {};

/// Follows the anchors' event.
struct GEvent_Game_Initialize_OrientationMovers : GEvent<GEvent_Game_Initialize_OrientationMovers> {
    int version = 0;
    DrawModeEnum DrawMode = DrawModeEnum::One;
};

struct GEvent_Game_CamBoundariesUpdated : GEvent<GEvent_Game_CamBoundariesUpdated> {
    /// The layout family of the table, which need not be the screen's.
    Orientation ChosenOrientation = Orientation::Portrait;
    Orientation RealOrientation = Orientation::Portrait;
};

struct GEvent_Game_CardEntities_UpdateShadows : GEvent<GEvent_Game_CardEntities_UpdateShadows> {};

/// Switches the card input on.
struct GEvent_Game_Initialize_PlayerInterface : GEvent<GEvent_Game_Initialize_PlayerInterface> {};

/// Switches the card input off.
struct GEvent_Game_Finalize_PlayerInterface : GEvent<GEvent_Game_Finalize_PlayerInterface> {};

/// Held cards were let go over no pile.
struct GEvent_Game_IllegalMove_BlankSpace : GEvent<GEvent_Game_IllegalMove_BlankSpace> {
    CardPtr originalCardMoved;
    /// The cards carried above it.
    std::vector<Ref<CardPlayerInterface>> otherCardsBeingDragged;
    /// In screen pixels.
    Vec3 illegalPosition_mousePos{0};
};

/// A clicked card has nowhere to go.
struct GEvent_Game_ClickError : GEvent<GEvent_Game_ClickError> {};

/// Asks for the touch side of `card`, or with `SearchForPosition` of the card at `pos`.
struct GEvent_Get_CardPlayerInterface : GEvent<GEvent_Get_CardPlayerInterface> {
    CardPtr card;
    PokerCardPosition pos;
    bool SearchForPosition = false;
    std::function<void(CardPlayerInterface&, bool searchedForPosition)> result;
};

enum class GestureDirection { Up, Down, Left, Right };

/// A swipe over the empty table. The points are screen pixels.
struct GEvent_Gesture : GEvent<GEvent_Gesture> {
    GestureDirection direction = GestureDirection::Up;
    /// Where it ended.
    Vec3 mousePos{0};
    /// Where it started.
    Vec3 clickPos{0};
};

}  // namespace game
