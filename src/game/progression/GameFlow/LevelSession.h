#pragma once

#include "game/progression/GameFlow/CardGame_Mode.h"
#include "game/progression/GameFlow/LevelSession_Template.h"

namespace game {

class Klondike_Tableau;

/// One play of a Klondike level, saved as "SessionFile.dat" so that it survives a restart.
class LevelSession : public LevelSession_Template {
public:
    int HintsTaken = 0;
    int UndoTaken = 0;
    /// The key of the face set that was in use when the session started.
    std::string ThisSessionDeck;
    CardGame_Mode CardGameMode = CardGame_Mode::Klondike;
    /// The dealt game; null until the session starts.
    std::shared_ptr<Klondike_Tableau> KlondikeTableau;
    /// Seconds played.
    int TimeTaken = 0;
    bool DontShowAutoCompleteAgain = false;
    /// The move count at which the no-more-moves notice was shown.
    int NoMoveMovesShownAt = 0;
    /// The rewarded-hint panel is showing in this level.
    bool HintPanelActive = false;

    explicit LevelSession(bool saveable = true) : LevelSession_Template(saveable) {}
    LevelSession(bool saveable, int level_id);
    LevelSession(bool saveable, bool newSession, bool finishedSession, int level_id, int level, int tile,
                 int coinsGained, int powerGained, DateTime startTime = DateTime::Now());
    LevelSession(bool saveable, bool newSession, bool finishedSession,
                 std::optional<LevelParameters> parameters, int level, int tile, int coinsGained,
                 int powerGained, DateTime startTime = DateTime::Now());
    /// Copies the level, its state and its hint and undo counts, but not the game.
    LevelSession(const LevelSession& other);

    void Fields(Archive& ar);

    bool NoMoreMovesShown() const { return NoMoveMovesShownAt > 0; }
    /// It was started, but its row or its cards are not fit to play on. Only a damaged file gives that.
    bool IsBroken() const;
    /// 0 while new, else 1.
    float ResolveBeated() const override { return NewSession ? 0 : 1; }

    /// Deals by the profile's draw mode and difficulty. Does nothing without a profile.
    void Set_PokerTableau();

protected:
    /// A broken session is no reason to give up the other file, which may hold a sound one.
    bool IsFit() const override { return LevelSession_Template::IsFit() && !IsBroken(); }

private:
    void SetUpGame() override;
};

}  // namespace game
