#pragma once

#include <chrono>

#include "game/Klondike/Hint.h"
#include "game/foundation/core/GEvent.h"
#include "game/foundation/core/Profile.h"

// What the table's controllers announce about the course of a level.
namespace game {

class Klondike_Tableau;

/// Once, when the game scene starts.
struct GEvent_GC_InitializeSatellites : GEvent<GEvent_GC_InitializeSatellites> {};

/// The level begins or is resumed.
struct GEvent_Game_Initialize1 : GEvent<GEvent_Game_Initialize1> {
    std::shared_ptr<LevelSession> Session;
    std::shared_ptr<Klondike_Tableau> tableau;
};

/// Follows at once, for the cards to be dealt.
struct GEvent_Game_Initialize2 : GEvent<GEvent_Game_Initialize2> {
    Sprite Back;
    std::shared_ptr<PokerDeckStore> NewPokerDeck;
    std::shared_ptr<Klondike_Tableau> tableau;
};

/// The player answered whether they have played before.
struct GEvent_Game_Level1Choice : GEvent<GEvent_Game_Level1Choice> {
    Profile::SmallPopupResponseEnum Choice = Profile::SmallPopupResponseEnum::None;
};

/// The play that has just ended.
struct PlayDetails {
    int LevelID = 0;
    /// How many sessions the player has started.
    int PlayedID = 0;
    DrawModeEnum Mode = DrawModeEnum::One;
    DifficultyEnum Difficulty = DifficultyEnum::Easy;
};

// All three come while the session is still the current one.
struct GEvent_Game_PlayerWin : GEvent<GEvent_Game_PlayerWin>, PlayDetails {};
/// A restart for want of moves.
struct GEvent_Game_Lose : GEvent<GEvent_Game_Lose>, PlayDetails {};
/// Any other restart.
struct GEvent_Game_Restart : GEvent<GEvent_Game_Restart>, PlayDetails {};

struct GEvent_LevelFinished : GEvent<GEvent_LevelFinished> {
    bool PlayerWon = false;
};

/// A hint was asked for. `MaxHints` is 0 when there is none.
struct GEvent_Game_PlayHint : GEvent<GEvent_Game_PlayHint> {
    Hint CurrentHint;
    int LevelID = 0;
    int AmountOfHintsTakenThisLevel = 0;
};

/// A move has been taken back.
struct GEvent_Game_UnDo : GEvent<GEvent_Game_UnDo> {
    int LevelID = 0;
    int AmountOfUndoThisLevel = 0;
};

struct GEvent_Game_OnTimerUpdate : GEvent<GEvent_Game_OnTimerUpdate> {
    /// The time played in this session.
    std::chrono::seconds Span{0};
};

}  // namespace game
