/*
 * Takes a session from new to running and stores its state. Both StartSession overloads settle the
 * row first and then meet in Begin, which sets the flags, level and tile, announces the start and
 * leaves the game itself to the subclass's SetUpGame. The number setters share one helper, so
 * listeners hear only of real changes.
 */
#include "game/progression/GameFlow/LevelSession_Template.h"

#include "engine/core/Random.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LevelSession.h"

namespace game {
namespace {

// Stores the value before raising, so a listener that asks the getter already sees the new number.
// Going from 5 to 8 raises 8; setting 8 again raises nothing.
void Change(int& field, int value, const IntChangedEventHandler& onChanged) {
    if (std::exchange(field, value) != value) onChanged.Raise(value);
}

}  // namespace

// Members are listed by hand: one that is added to the class but not here takes its default value
// in a copy.
LevelSession_Template::LevelSession_Template(const LevelSession_Template& other)
    : Data(other),
      NewSession(other.NewSession),
      FinishedSession(other.FinishedSession),
      Parameters(other.Parameters),
      LevelStarted(other.LevelStarted),
      LevelFinished(other.LevelFinished),
      PlayerCannotWin(other.PlayerCannotWin),
      coinsGained_(other.coinsGained_),
      powerGained_(other.powerGained_),
      level_(other.level_),
      tile_(other.tile_) {}

// Reading fills the numbers directly and not through the setters, so a load raises no change
// events.
void LevelSession_Template::Fields(Archive& ar) {
    Data::Fields(ar);
    RECORD_FIELDS(ar, NewSession, RatePopUpOnThisLevel, FinishedSession);
    ar.Field("_Parameters", Parameters);
    ar.Field("LastLevelOnTile", LastLevelOnTile);
    ar.Field("_playerCannotWin", PlayerCannotWin);
    ar.Field("_coinsGained", coinsGained_);
    ar.Field("_powerGained", powerGained_);
    ar.Field("_level", level_);
    ar.Field("_tile", tile_);
    ar.Field("_sessionStarted_binary", LevelStarted);
    ar.Field("_sessionFinished_binary", LevelFinished);
}

void LevelSession_Template::SetCoinsGained(int coins) {
    Change(coinsGained_, coins, OnCoinsGainedChanged);
}

void LevelSession_Template::SetPowerGained(int power) {
    Change(powerGained_, power, OnPowerGainedChanged);
}

void LevelSession_Template::SetLevel(int level) {
    Change(level_, level, OnLevelChanged);
}

void LevelSession_Template::SetTile(int tile) {
    Change(tile_, tile, OnTileChanged);
}

void LevelSession_Template::SetParameters(int level_id) {
    Parameters = DBReader::GetLevelParameters(level_id);
}

void LevelSession_Template::StartSession(int level_id, int level, int tile, bool lastLevel) {
    const bool random = level_id == GoToGameParameters::kRandomLevel;
    SetParameters(random ? Random::Range(1, DBReader::GetMaxLevel() + 1) : level_id);
    // Puts the requested id back over the id of the drawn row. If level 0 draws row 7, the session
    // plays with row 7's settings while LevelID() returns 0.
    if (Parameters) Parameters->ID = level_id;
    Begin(level, tile, lastLevel);
}

void LevelSession_Template::StartSession(const LevelParameters& parameters, int level, int tile,
                                         bool lastLevel) {
    SetParameters(parameters);
    Begin(level, tile, lastLevel);
}

void LevelSession_Template::Begin(int level, int tile, bool lastLevel) {
    Trace::LogFormat("GF: StartSession! LastLevel=={0}", lastLevel ? "True" : "False");
    LevelStarted = DateTime::Now();
    NewSession = false;
    FinishedSession = false;  // Leaving the table before the deal marks even an empty session finished.
    SetLevel(level);
    SetTile(tile);
    LastLevelOnTile = lastLevel;
    // Listeners find the level, tile and flags in place, but the cards are dealt only in the next
    // step, so they must not count on the new table yet.
    FireOnStartSession();
    SetUpGame();
}

void LevelSession_Template::FireOnStartSession() {
    if (auto* flow = GameFlow_Template::i()) flow->FireOnStartSession();
}

bool LevelSession_Template::PlayerWon() const {
    const auto* flow = GameFlow_Template::i();
    // Without a flow, the threshold of a default GameBehaviour applies. A started LevelSession
    // resolves to 1 and so reaches any threshold up to 1.
    return ResolveBeated() >= (flow ? flow->GB_LevelWonThreshold() : GameBehaviour().LevelWonThreshold);
}

}  // namespace game
