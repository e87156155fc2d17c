// The controller's ways out of a level: the win and the restart.

#include "game/Ads/Core/AdManager.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/popups/RestartPopUp.h"
#include "game/table/popups/StartGamePopUp.h"
#include "game/table/popups/WinPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/ui/FadePopUp.h"

namespace game {
namespace {

/// How long the finished table stays in sight behind the win pop-up.
constexpr float kWonTableSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
// Used when the player clicks to close the win pop-up and is waiting for it to go.
constexpr float kQuickFadeSeconds = 0.2f;

/// Throws without a flow.
GameFlow_Template& Flow() {
    // `LevelFinished` and `RestartLevel_Inner` count on the throw: they catch it and log it.
    return *Ref(GameFlow::i());
}

void ReportMissing(const char* operation, const char* what) {
    Trace::LogErrorFormat("{0}: Controlado: NullException: {1} es null", operation, what);
}

/// Reports the first thing that a level's end needs and lacks.
void CheckLevel(const char* operation, const LevelSession* session) {
    // This only logs; the caller carries on, and a missing part may still throw further down.
    if (!session) return ReportMissing(operation, "currentSession");
    if (!session->Parameters) return ReportMissing(operation, "currentSession.Parameters");
    if (!GameFlow::i()) ReportMissing(operation, "GameFlow.i");
}

// `Event` has to be a `GEvent` that also derives from `PlayDetails`, since the fields of both are
// filled in.
template <class Event>
void AnnounceEndOfPlay(const char* description, int levelID) {
    const Profile& profile = *Flow().Profile;
    Event event;
    event.Description = description;
    event.LevelID = levelID;
    event.PlayedID = profile.Played_Levels;
    event.Mode = profile.DrawMode;
    event.Difficulty = profile.DiffMode;
    event.FireEvent();
}

}  // namespace

void GameController::LevelFinished() {
    try {
        const auto session = currentSession();
        CheckLevel("LevelFinished", session.get());
        if (!Profile::instance()) ReportMissing("LevelFinished", "profile");
        if (session && !session->KlondikeTableau) ReportMissing("LevelFinished", "KlondikeTableau");
        // The summary and the win event come before the base class's step, while the session is
        // still current. An exception on the way is logged and skips the rest, including the
        // pop-up.
        WinPopUp::TakeSummary(session.get());
        AnnounceEndOfPlay<GEvent_Game_PlayerWin>("Player Won", LevelIDOf(session.get()));
        GameController_Template::LevelFinished();
        ShowWin();
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("LevelFinished Failed: {0}", failure.what());
    }
}

void GameController::ShowWin() {
    WinPopUp::OnClose.AddUnique(this, &GameController::WinClose_Listener);
    WinPopUp::OnCloseClicked.AddUnique(this, &GameController::WinCloseClicked_Listener);
    AdManager::Banner_Hide();
    PopUp::ShowAdvancedPopUp(WinPopUp::kAlias);
    // Left alone, the table starts to fade at 2 s and is covered at 2.5 s. The click listener goes
    // first, so that a later click cannot start a second fade.
    FadeAwayCor = After(kWonTableSeconds, [this] {
        WinPopUp::OnCloseClicked.RemoveAll(this);
        CoverTable(kFadeSeconds);
    });
}

void GameController::WinCloseClicked_Listener() {
    // The click replaces the timed fade: a click at 1 s has the table covered at 1.2 s.
    FadeAwayCor.Stop();
    WinPopUp::OnCloseClicked.RemoveAll(this);
    CoverTable(kQuickFadeSeconds);
}

void GameController::WinClose_Listener(bool continuar) {
    // `CheckSession` reads this on the next entry: true starts the new level without the start
    // pop-up.
    KeepConfiguration = continuar;
    WinPopUp::OnClose.RemoveAll(this);
    Post_LevelFinished();
}

// The cover stays active after the fade, so the table remains hidden; `after` runs once it is
// opaque.
void GameController::CoverTable(float seconds, Action after) {
    EnterAnimFade->Owner().SetActive(true);
    EnterAnimFade->FadeTo(0, 1, seconds, std::move(after));
}

void GameController::RestartLevel(bool noMoreMoves) {
    const auto session = currentSession();
    if (!session || !session->KlondikeTableau || RunningAnimation()) return;
    // Holds back only the automatic question; a restart that the player asks for goes through.
    if (noMoreMoves && session->NoMoreMovesShown()) return;
    session->NoMoveMovesShownAt = session->KlondikeTableau->MoveIndex;
    AdManager::Banner_Hide();
    // Also decides later whether `FireRestartEvent` announces a loss or a plain restart.
    RestartPopUp::NoMoreMoves = noMoreMoves;
    PopUp::ShowAdvancedPopUp(RestartPopUp::kAlias);
    RestartPopUp::OnClose.Add(this, &GameController::RestartClose_Listener);
}

void GameController::RestartClose_Listener(RestartPoUpResponseEnum answer) {
    // The level goes on, so only the banner that `RestartLevel` hid has to come back.
    if (answer == RestartPoUpResponseEnum::Continue) return AdManager::Banner_Show(false);
    KeepConfiguration = true;
    if (answer == RestartPoUpResponseEnum::Restart) return FadeOutAndRestart();
    ShowStartPopUpMidGame();
    // Must follow the call, which has just recorded the banner as hidden and would otherwise keep
    // it away after a refusal.
    _bannerOnStartPopUpMidGame = true;  // The restart pop-up had hidden it.
}

void GameController::ShowStartPopUpMidGame() {
    if (RunningAnimation()) return;
    StartGamePopUp::CloseButtonActive = true;
    // Noted before the banner is hidden, so that closing without playing restores it only if it
    // was there.
    _bannerOnStartPopUpMidGame = AdManager::Banner_Shown();
    AdManager::Banner_Hide();
    PopUp::ShowAdvancedPopUp(StartGamePopUp::kAlias);
    StartGamePopUp::OnClose.Add(this, &GameController::AfterStartPopup);
}

void GameController::AfterStartPopup(bool Play) {
    if (Play) {
        KeepConfiguration = true;
        FadeOutAndRestart();
    } else if (_bannerOnStartPopUpMidGame) {
        AdManager::Banner_Show(false);
    }
}

void GameController::FadeOutAndRestart() {
    // The level is dropped only once the cover is opaque, so the change is not seen.
    CoverTable(kFadeSeconds, [this] { RestartLevel_Inner(); });
}

void GameController::RestartLevel_Inner() {
    // This copy keeps the session alive through the discard below.
    const auto session = currentSession();
    CheckLevel("ResetarLevel_Inner", session.get());
    try {
        FireAdInterstitialCheck();
        // Taken before the session is discarded, as both the event and the way back into the level
        // need it. A session that never started is passed as null.
        const int levelID = LevelIDOf(IsSessionOK() ? session.get() : nullptr);
        // Announced before the discard, so that listeners still find the session that is ending.
        FireRestartEvent(levelID);
        Flow().SessionDiscard(true);
        Flow().GoToGame(levelID);
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("ResertLevel_Inner Failed: {0}", failure.what());
    }
}

void GameController::FireRestartEvent(int levelID) {
    if (RestartPopUp::NoMoreMoves) {
        AnnounceEndOfPlay<GEvent_Game_Lose>("Player Restart", levelID);
    } else {
        AnnounceEndOfPlay<GEvent_Game_Restart>("Player Restart", levelID);
    }
}

}  // namespace game
