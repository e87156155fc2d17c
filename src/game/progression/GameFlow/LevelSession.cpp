/*
 * Builds, saves, checks and deals a Klondike session. The constructors for a level all go through
 * the one that takes only `saveable` and then fill in the rest. A start in the base class ends in
 * SetUpGame, which takes the face set and game mode from the profile and deals the cards. Fields
 * stores the table along with the session, and IsBroken judges whether a started session still has
 * a usable row and table.
 */
#include "game/progression/GameFlow/LevelSession.h"

#include "game/Klondike/Klondike.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"

namespace game {

LevelSession::LevelSession(bool saveable, int level_id) : LevelSession(saveable) {
    SetParameters(level_id);
}

LevelSession::LevelSession(bool saveable, bool newSession, bool finishedSession, int level_id, int level,
                           int tile, int coinsGained, int powerGained, DateTime startTime)
    : LevelSession(saveable, newSession, finishedSession, DBReader::GetLevelParameters(level_id), level, tile,
                   coinsGained, powerGained, startTime) {}

LevelSession::LevelSession(bool saveable, bool newSession, bool finishedSession,
                           std::optional<LevelParameters> parameters, int level, int tile, int coinsGained,
                           int powerGained, DateTime startTime)
    : LevelSession(saveable) {
    // The flags are taken as given, so a session can be built already running or finished without
    // StartSession, and then no cards are dealt. LevelFinished keeps the time of construction,
    // whatever start time is passed.
    NewSession = newSession;
    FinishedSession = finishedSession;
    Parameters = std::move(parameters);
    LevelStarted = startTime;
    SetLevel(level);
    SetTile(tile);
    SetCoinsGained(coinsGained);
    SetPowerGained(powerGained);
}

// TimeTaken and the notice fields also stay at their defaults. A copy of a running session counts
// as broken, since NewSession is false and its table is null.
LevelSession::LevelSession(const LevelSession& other)
    : LevelSession_Template(other),
      HintsTaken(other.HintsTaken),
      UndoTaken(other.UndoTaken),
      ThisSessionDeck(other.ThisSessionDeck),
      CardGameMode(other.CardGameMode) {}

void LevelSession::Fields(Archive& ar) {
    LevelSession_Template::Fields(ar);
    RECORD_FIELDS(ar, HintsTaken, UndoTaken);
    ar.Field("_thisSessionDeck", ThisSessionDeck);
    ar.Field("_cardGameMode", CardGameMode);
    // In the file, a session without a game has a table without cards.
    auto tableau = KlondikeTableau ? KlondikeTableau : std::make_shared<Klondike_Tableau>();
    ar.Field("_klondikeTableau", tableau);
    // Turns the table without cards back into null, so that after a load a null table again means
    // that nothing was dealt.
    if (ar.Reading()) KlondikeTableau = tableau->AllCardsDeck.Empty() ? nullptr : tableau;
    ar.Field("_timeTaken", TimeTaken);
    ar.Field("_dontShowAutoCompleteAgain", DontShowAutoCompleteAgain);
    ar.Field("_noMoreMovesShownAt", NoMoveMovesShownAt);
    ar.Field("_hintPanelActive", HintPanelActive);
    // A face set that the game no longer ships is no reason to lose the level.
    if (ar.Reading() && !NewSession && !Klondike::AnversoKeyExists(ThisSessionDeck)) {
        // This must follow the base class's Fields, which reads NewSession. A new session keeps
        // its key, because SetUpGame replaces it at the start.
        ThisSessionDeck = Klondike::GetDefaultAnverso_key();
    }
}

bool LevelSession::IsBroken() const {
    if (NewSession) return false;
    // An ID of 0 is sound: a session for a random level keeps 0 as its ID.
    const bool soundRow = Parameters && Parameters->ID >= 0 && Parameters->ParentLevel != 0 &&
                          Parameters->CoinsNeededToWin != 0 && !Parameters->SceneName.empty();
    return !soundRow || !KlondikeTableau || !KlondikeTableau->IsSound();
}

void LevelSession::SetUpGame() {
    const Profile* profile = Profile::instance();
    if (!profile) return;
    ThisSessionDeck = profile->GetMyCurrentAnverso_key();
    CardGameMode = profile->CurrentSelectedGameMode;
    Set_PokerTableau();
}

// The pointer is replaced only once a shuffle is found; without one, the error is logged and the
// table stays as it was.
void LevelSession::Set_PokerTableau() {
    const Profile* profile = Profile::instance();
    if (!profile) return;
    const auto shuffle = Klondike::GetShuffleByDifficulty(profile->DiffMode, profile->DrawMode);
    if (!shuffle) return Trace::LogError("LevelSession: There is no shuffle to deal with");
    KlondikeTableau = std::make_shared<Klondike_Tableau>(
        PokerDeck::DefaultPokerKlondikeDeck(), profile->DrawMode, Klondike::DefaultPokerConfig(), *shuffle);
}

}  // namespace game
