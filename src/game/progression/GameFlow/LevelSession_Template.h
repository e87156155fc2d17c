#pragma once

#include "game/foundation/core/Data.h"
#include "game/progression/GameFlow/LevelParameters.h"

namespace game {

class LevelSession;

using IntChangedEventHandler = Signal<int>;

/// One play of one level, whatever the game. A session is empty (new), then running, then finished.
class LevelSession_Template : public Data<LevelSession> {
public:
    /// True until the session is started. A new session is never resumed.
    bool NewSession = true;
    bool RatePopUpOnThisLevel = false;
    /// The level was won, lost, or left and closed.
    bool FinishedSession = false;
    /// A copy of the level's row; none when the table lacks the level.
    std::optional<LevelParameters> Parameters = LevelParameters();
    DateTime LevelStarted = DateTime::Now();
    DateTime LevelFinished = LevelStarted;
    bool LastLevelOnTile = false;
    /// Makes `Beated` 0.
    bool PlayerCannotWin = false;

    /// Each is raised with the new value when its setter changes it.
    IntChangedEventHandler OnCoinsGainedChanged, OnPowerGainedChanged, OnLevelChanged, OnTileChanged;

    explicit LevelSession_Template(bool saveable = true) : Data(saveable) {}

    std::string SAVE_FILE() const override { return "SessionFile.dat"; }
    void Fields(Archive& ar);

    /// Started and not yet finished.
    bool IsRunning() const { return !NewSession && !FinishedSession; }
    /// Started and finished.
    bool HasEnded() const { return !NewSession && FinishedSession; }
    /// The id of its row; 0 without one.
    int LevelID() const { return Parameters ? Parameters->ID : 0; }

    /// What a merge adds to the "Money" and "Power" balances.
    int CoinsGained() const { return coinsGained_; }
    void SetCoinsGained(int coins);
    int PowerGained() const { return powerGained_; }
    void SetPowerGained(int power);
    /// The level's place in its tile, from 1.
    int Level() const { return level_; }
    void SetLevel(int level);
    int Tile() const { return tile_; }
    void SetTile(int tile);

    void SetParameters(const LevelParameters& parameters) { Parameters = parameters; }
    void SetParameters(int level_id);

    /// Level 0 plays a random row of the table and goes on being known as level 0.
    void StartSession(int level_id, int level, int tile, bool lastLevel);
    void StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel);

    /// The result that goes into the history, from 0 to 1.
    float Beated() const { return PlayerCannotWin ? 0 : ResolveBeated(); }
    virtual float ResolveBeated() const = 0;
    /// `ResolveBeated` reaches the flow's threshold; `PlayerCannotWin` plays no part.
    bool PlayerWon() const;

protected:
    /// Leaves out the listeners and the rate and last-level flags.
    LevelSession_Template(const LevelSession_Template& other);

    /// Sets up the game itself, as the last step of a start.
    virtual void SetUpGame() = 0;

private:
    void Begin(int level, int tile, bool lastLevel);
    void FireOnStartSession();

    int coinsGained_ = 0;
    int powerGained_ = 0;
    int level_ = 0;
    int tile_ = 0;
};

}  // namespace game
