// The flow controller's way into and out of levels, and the ends of their sessions.

#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/SaveWriter.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/progression/GameFlow/MenuController_Template.h"

namespace game {
namespace {

/// For a caller that does not say where in its tile a level lies.
constexpr int kAssumedLevelsPerTile = 5;

}  // namespace

int GameFlow_Template::NumberOfLevels() const {
    return DBReader::GetNumberOfLevelParameters();
}

// The other parameters keep their defaults, so a finished session still held is recorded without
// its gains.
void GameFlow_Template::GoToGame(int level_id) {
    GoToGame_Internal(CalculateGoToParameters({.LevelToGoTo = level_id}));
}

// The next level is resolved first, because the place on the map is looked up by level id. Without
// the level map, or for a number that has no place, the caller's tile and relative level stay.
GoToGameParameters GameFlow_Template::CalculateGoToParameters(GoToGameParameters par) {
    if (par.LevelToGoTo == GoToGameParameters::kNextLevel) {
        par.LevelToGoTo = Profile->LevelHistory.empty() ? 1 : Profile->GetNextLevel_ID(isGameScene());
    }
    if (const auto place = DBReader::GetRelativeLevelAndTile(par.LevelToGoTo); place && GB_UseLevelsMenu()) {
        par.RelativeLevel = place->RelativeLevel;
        par.Tile = place->Tile;
        // A caller's true survives here; otherwise the flag is set when, for example, the level is
        // the 5th of 5 in its tile.
        par.FinalLevel |= place->RelativeLevel == place->LevelsInTile;
    }
    return RandomOnceBeaten(par);
}

// Once the game is beaten under LoadLevel0, each real level id turns into the random level. The
// negative numbers fail the `> 0` test and pass through, so the menu and the map stay reachable. A
// random level loses its place on the map but keeps the caller's choice about the old session.
GoToGameParameters GameFlow_Template::RandomOnceBeaten(GoToGameParameters par) const {
    const bool onlyRandomLevels =
        GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0 && Profile->GameBeated();
    const bool random =
        par.LevelToGoTo == GoToGameParameters::kRandomLevel || (par.LevelToGoTo > 0 && onlyRandomLevels);
    return random ? GoToGameParameters{GoToGameParameters::kRandomLevel, 0, 0, false, par.DiscardOldSession}
                  : par;
}

void GameFlow_Template::GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile,
                                          bool finalLevel) {
    GoToGame_Internal({level_id, level_relative, tile, finalLevel, discardOldSession});
}

void GameFlow_Template::GoToGame_Internal(GoToGameParameters gotoParams) {
    GoToGameParameters to = RandomOnceBeaten(gotoParams);
    // The steps below dereference the session, so an empty one stands in when there is none.
    if (!CurrentSession) HoldEmptySession();
    // Only the level number is taken from the result; the place on the map remains the one that
    // was passed in.
    if (to.LevelToGoTo == GoToGameParameters::kNextLevel)
        to.LevelToGoTo = CalculateGoToParameters(to).LevelToGoTo;
    // A relative level of 0 means that the place was not given. A random level has tile 0 as well,
    // so it stays at 0.
    if (to.RelativeLevel == 0) to.RelativeLevel = to.LevelToGoTo - to.Tile * kAssumedLevelsPerTile;
    // This must precede the scene change, which reads the scene's name from the session's row.
    if (GB_HandleStartSession())
        HandleLevelSession(to.LevelToGoTo, to.DiscardOldSession, to.RelativeLevel, to.Tile, to.FinalLevel);
    GoToGame_ChangeScene(to.LevelToGoTo);
}

void GameFlow_Template::HandleLevelSession(int levelToGoTo, bool discardOldSession, int level_relative,
                                           int tile, bool finalLevel) {
    if (!KeepsRunningSession() || !CurrentSession->IsRunning()) {
        FinishSession(discardOldSession);
    } else if (CurrentSession->LevelID() == levelToGoTo) {
        Trace::Log("GF: Se ha encontrado una sesion anterior compatible con este nivel! La retomamos");
    } else {
        Trace::Log(
            "GF: Se ha encontrado una sesion anterior, pero es OTRO nivel, finalizamos la sesión anterior y "
            "generamos unanueva");
        FinishSession(discardOldSession);
    }
    // The menu and the level map are negative: the old session has been dealt with above, but no
    // new one starts.
    if (levelToGoTo < 0) return;

    Trace::Log("GF: GoToGame llamado: Iniciando nueva sesión y cargando siguiente nivel...");
    // The last level of the table is not passed on as the final one of its tile, unless levels are
    // infinite. With 40 levels, level 40 ends the game and the flag below becomes false.
    const bool endsTheGame = levelToGoTo == NumberOfLevels() && !GB_Infinite_Levels();
    if (endsTheGame) Trace::Log("ENDGAME: Se trata del ultimo nivel!");
    // A resumed session gets here too, so only one marked as new may be started; starting again
    // would overwrite the progress being resumed.
    if (!CurrentSession->NewSession) return;
    CurrentSession->StartSession(levelToGoTo, level_relative, tile,
                                 GB_UseLevelsMenu() && finalLevel && !endsTheGame);
    CurrentSession->Save();
    GEvent_GF_PlayerGoesIntoNewSession event;
    event.Description = "Player Goes Into New Session";
    event.level_id = levelToGoTo;
    event.FireEvent();
}

void GameFlow_Template::GoToGame_ChangeScene(int levelToGoTo) {
    if (levelToGoTo == GoToGameParameters::kLevelMap) {
        ChangeScene(levelsMenuSceneName(), GameToMenu_LoadingScreen());
        Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al mapa...");
    } else if (levelToGoTo == GoToGameParameters::kMenu) {
        ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
        Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al menú...");
    } else {
        // The session's row decides the scene; a session without a row falls back to the common
        // game scene.
        const auto& row = CurrentSession->Parameters;
        ChangeScene(row ? row->SceneName : gameSceneName(),
                    isGameScene() ? GameToGame_LoadingScreen() : MenuToGame_LoadingScreen());
    }
}

// Without `Discard` the closed session stays held and saved, with its gains not yet merged;
// CheckForDisposseSession_InMenu disposes of a session that has ended.
void GameFlow_Template::BackToMenu(bool Discard) {
    if (KeepsRunningSession()) {
        Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
    } else if (Discard) {
        // Closing comes first because StoreSession records a finished session whatever the setting
        // for aborted levels says.
        CloseSession();
        Trace::Log("GF: BackToMenu llamado: Descartando sessión y volviendo al Menú...");
        SessionDiscard(true);
    } else {
        CloseSession();
        Trace::Log("GF: BackToMenu llamado: Volviendo al Menú...");
    }
    ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
}

// Unlike BackToMenu, this settles the session before the scene changes. It is closed first because
// FinishSession drops a running session without recording it.
void GameFlow_Template::BackToLevelsMenu(bool /*Discard*/) {
    if (KeepsRunningSession()) {
        Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
    } else {
        CloseSession();
        FinishSession(false);
    }
    ChangeScene(levelsMenuSceneName(), MenuToGame_LoadingScreen());
}

void GameFlow_Template::CloseSession() {
    CurrentSession->FinishedSession = true;
    CurrentSession->LevelFinished = DateTime::Now();
    CurrentSession->Save();
}

void GameFlow_Template::HoldEmptySession() {
    // A new object replaces the old one instead of clearing it, so whoever still shares the
    // finished session keeps its results.
    CurrentSession = std::make_shared<LevelSession>(GB_SessionPersists());
}

// A missing or running session is swapped for an empty one, which has not ended, so the method
// returns before raising anything. Otherwise listeners of OnBeforeSessionFinish still see the
// finished session, while those of OnAfterSessionFinish find the empty one in its place.
void GameFlow_Template::FinishSession(bool discardOldSession,
                                      std::optional<Vec2> WinButton_Reference_Position) {
    if (!CurrentSession || CurrentSession->IsRunning()) HoldEmptySession();
    CurrentSession->LevelFinished = DateTime::Now();
    if (!CurrentSession->HasEnded()) return;
    OnBeforeSessionFinish.Raise();
    AnnounceFinishedSession();
    if (discardOldSession) {
        SessionDiscard(true);
    } else {
        SessionDispose(true, false, WinButton_Reference_Position);
    }
    OnAfterSessionFinish.Raise();
}

void GameFlow_Template::AnnounceFinishedSession() {
    GEvent_GF_PlayerFinishSession event;
    event.Description = fmt::format("GF: Player Finished Session, and {} with level ID {}",
                                    CurrentSession->PlayerWon() ? "won" : "lost", CurrentSession->LevelID());
    event.session = CurrentSession;
    // Without a currency manager the event keeps its default coin count.
    if (auto* currency = CurrencyManager_Template::i()) event.CurrentCoins = currency->GetCurrency("Money");
    event.FireEvent();
}

// The warnings do not stop the method; only a missing session does. A lost session brings its
// gains into the profile only under MergeBenefits.
void GameFlow_Template::SessionDispose(bool noUI, bool fromMenu,
                                       std::optional<Vec2> WinButton_Reference_Position) {
    if (!CurrentSession)
        return Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
    if (!CurrentSession->FinishedSession) Trace::LogWarning("La sesión no se marcó como terminada.");
    if (fromMenu && !IsMenuScene()) Trace::LogWarning("SessionDispose debe ser llamado desde el Menu");
    if (CurrentSession->PlayerWon() ||
        GB_MergeWhenLoseBehaviour() == MergeWhenLoseGameBehaviourEnum::MergeBenefits) {
        // The merge has to come before SessionDiscard, which replaces the session and then saves
        // gains and history entry together.
        Profile->MergeSessionResults(CurrentSession, WinButton_Reference_Position);
    }
    if (fromMenu && IsMenuScene() && !noUI && !MenuController_Template::i())
        Trace::LogWarning("No se ha encontrado a MenuController!");
    SessionDiscard(true);
}

void GameFlow_Template::SessionDiscard(bool Store) {
    // On this path the profile is neither saved nor announced as changed.
    if (!Store) {
        DeleteSessionFiles();
        return HoldEmptySession();
    }
    // Read before StoreSession, which puts an empty session in place. If the profile cannot be
    // saved, a finished session keeps its files, while an unfinished one loses them either way.
    const bool hasResult = CurrentSession && CurrentSession->FinishedSession;
    StoreSession();
    // The level stays on disk until its result is there, so that no interruption takes both.
    if (Profile->Save() || !hasResult) DeleteSessionFiles();
    OnProfileChanged.Raise(*Profile);
}

void GameFlow_Template::StoreSession() {
    if (!CurrentSession) return;
    // An aborted level that the history does not take is simply dropped; the empty session
    // replaces it all the same.
    if (CurrentSession->FinishedSession || GB_SaveAbortedLevelsOnHistory())
        Profile->AddToHistory(LevelProfile(*CurrentSession));
    HoldEmptySession();
    Trace::Log("GF: Session Almacenada con Exito...");
}

void GameFlow_Template::CheckForDisposseSession_InMenu() {
    if (!CurrentSession->HasEnded()) return;
    Trace::Log("GF: Se encontró una sesión caducada al entrar al menú, lanzando Session Dispose...");
    After(0, [this, noUI = Profile->NewProfile] {
        // Checked again because the session may have been settled or replaced between scheduling
        // and running. NewProfile, by contrast, is read when the call is scheduled.
        if (CurrentSession->HasEnded()) SessionDispose(noUI, false);
    });
}

void GameFlow_Template::DeleteSessionFiles() {
    // A twin that stayed would bring the level back after a crash, and so would a write still on its way.
    const std::string file = LevelSession().SAVE_FILE();
    // The twin goes first, so an interruption between the two deletions cannot leave it behind
    // alone.
    SaveWriter::Exclusive(file, [&] {
        DeleteSavedFile(TwinFileName(file));
        DeleteSavedFile(file);
    });
}

// The error code keeps a failed deletion from throwing. False therefore covers both a file that
// was not there and one that could not be removed.
bool GameFlow_Template::DeleteSavedFile(const std::string& SAVE_FILE) {
    std::error_code failure;
    return std::filesystem::remove(SaveFilePath(SAVE_FILE), failure);
}

bool GameFlow_Template::CheckIfSavedFile(const std::string& SAVE_FILE) {
    std::error_code failure;
    // A failed lookup also reads as no file.
    return std::filesystem::exists(SaveFilePath(SAVE_FILE), failure);
}

}  // namespace game
