#pragma once

#include "game/Klondike/Hint.h"

namespace game {

enum class ShuffleModeEnum {
    None,
    DontBuryAces,
    DontBuryAcesBuryKings,
    OrderColumns,
    OrderEachColumn,
    AvoidBuryNextCard
};
enum class CardEntityShakeType { Rotate, Move };
enum class GestureAction { Draw, SendToFinal, Hint, OutToColumns, UnDo };
/// Whether the stock steps down with every card, or with every `MainDeck_StackAmount` cards.
enum class MainDeckStackMode { OldStack, ByStacks };

/// One kind of hint in a hint list.
struct HintConfig {
    bool Active = false;
    HintType Type = HintType::FinalToColumns;
    /// Offered only when no other hint was found.
    bool OnlyShownWhenAlone = false;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Active, Type, OnlyShownWhenAlone); }
};

/// The settings record of the card table. Lengths are world units, in which a card is 1 wide and 1.4 high.
struct PokerConfig {
    /// The hints offered to the player, in this order.
    std::vector<HintConfig> HintConfigs;
    /// The moves that the no-more-moves search tries in order to prepare one of those.
    std::vector<HintConfig> HintConfigs_noMoreMoves;
    // Stored only: a deal takes its draw mode and its algorithm from the player's choices.
    DrawModeEnum DrawMode = DrawModeEnum::One;
    ShuffleModeEnum ShuffleMode = ShuffleModeEnum::None;

    /// A column card that a move exposes turns by itself.
    bool AutoTurn = true;
    bool ClickToSend = true;
    bool ClickSendToColumns = false;
    /// In screen pixels.
    float Drag_Distance_Threshold = 50;
    bool UseSnap = true;
    float SnapRadius = 1;
    CardEntityShakeType ShakeType = CardEntityShakeType::Rotate;
    /// In seconds.
    float ShakeDuration = 0.5f;

    GestureAction UpGestureAction = GestureAction::Draw;
    GestureAction DownGestureAction = GestureAction::Draw;
    GestureAction LeftGestureAction = GestureAction::Draw;
    GestureAction RightGestureAction = GestureAction::Draw;

    /// The rate, per second, at which a card closes the distance to its place.
    float Card_Move_Speed = 7;
    /// A card counts as arrived within a thousandth of this.
    float Card_Min_Radius = 5;
    /// Half flips per second.
    float Card_Turn_Speed = 1;
    float Drag_Speed_Multiplier = 1.5f;

    // The step from one card of a pile to the next.
    float FinalDeck_z_Offset = 0.1f;
    float ColumnsDeck_z_Offset = 0.1f;
    float ColumnsDeck_y_Offset_Shown = 0.3f;
    float ColumnsDeck_y_Offset_NotShown = 0.1f;
    float OutDeck_z_Offset = 0.1f;
    float OutDeck_y_Offset_DrawOneMode = 0.01f;
    float OutDeck_x_Offset_DrawThreeMode = 0.3f;
    float MainDeck_z_Offset = 0.1f;
    MainDeckStackMode MainDeck_StackMode = MainDeckStackMode::OldStack;
    /// At least 1.
    int MainDeck_StackAmount = 5;
    float MainDeck_y_Offset = 0.01f;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, HintConfigs, HintConfigs_noMoreMoves, DrawMode, ShuffleMode, AutoTurn, ClickToSend,
                      ClickSendToColumns, Drag_Distance_Threshold, UseSnap, SnapRadius, ShakeType,
                      ShakeDuration, UpGestureAction, DownGestureAction, LeftGestureAction,
                      RightGestureAction, Card_Move_Speed, Card_Min_Radius, Card_Turn_Speed,
                      Drag_Speed_Multiplier, FinalDeck_z_Offset, ColumnsDeck_z_Offset,
                      ColumnsDeck_y_Offset_Shown, ColumnsDeck_y_Offset_NotShown, OutDeck_z_Offset,
                      OutDeck_y_Offset_DrawOneMode, OutDeck_x_Offset_DrawThreeMode, MainDeck_z_Offset,
                      MainDeck_StackMode, MainDeck_StackAmount, MainDeck_y_Offset);
    }
};

}  // namespace game
