/*
 * Pauses when the app loses focus during a running level and takes the panel down again when the
 * player resumes. Pause sets the shared flags, shows the panel and tells the listeners. UnPause
 * clears the flags at once, but the panel's removal and OnPause(false) come in Finish, either
 * directly or after a short wait for an interstitial.
 */
#include "game/table/hud/PausePanel.h"

#include "engine/App.h"
#include "game/Ads/Core/AdManager.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/table/GameController.h"
#include "game/table/popups/WinPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"

namespace game {
namespace {

constexpr float kLongestInterstitialWait = 0.5f;

bool PlayerLeftALevel() {
    // An ad or a purchase also takes the focus away, and that does not count as leaving.
    if (AdManager::MinimizedForAd || IAPManager_Template::MinimizedForIAP) return false;
    const auto session = GameController::currentSession();
    return session && session->IsRunning() && !PopUp::IsAnyPopUpActive();
}

}  // namespace

void PausePanel::OnCreate() {
    if (!MainPausePanel) MainPausePanel = Owner().Child("Panel");
}

void PausePanel::OnDisable() {
    // The flags are static and outlive this object, so a panel disabled while paused must clear
    // them or the table would stay blocked.
    IsPause = isPausePanelActive = false;
    if (auto* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
}

void PausePanel::OnAppFocus(bool focused) {
    if (focused || !MainPausePanel || !PlayerLeftALevel()) return;
    AdManager::FireTimersReset();
    Pause();
}

void PausePanel::Pause() {
    // A Finish still waiting from the last resume would otherwise hide the panel that is about to
    // be shown.
    finishing_.Stop();
    isPausePanelActive = true;
    AdManager::Banner_Hide();
    UpdateUI();
    MainPausePanel->SetActive(true);
    OnPause.Raise(true);
    if (auto* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.AddUnique(this, &PausePanel::BackPressed);
    IsPause = true;
}

void PausePanel::UpdateUI() {
    WinPopUp::TakeSummary(GameController::currentSession().get());
    ShowSummary();
}

void PausePanel::BackPressed(bool popUpOpen) {
    // With a pop-up open, the back key does not resume the game.
    if (!popUpOpen) UnPause();
}

void PausePanel::UnPause() {
    // A second call, such as a double tap, ends here and cannot finish twice.
    if (!std::exchange(IsPause, false)) return;
    auto* flow = GameFlow::i();
    Trace::Assert(flow, "PausePanel: Missing GameFlow.i");
    if (flow) flow->OnAndroidBackButtonPress.RemoveAll(this);
    isPausePanelActive = false;
    if (!AdManager::IntCheck_CustomCheck(AdManager::INTCHECK_PAUSE, AdManager::INTCHECK_GAMEPLAY, true))
        return Finish();
    RestartRoutine(finishing_, FinishAfterInterstitial());
}

Routine PausePanel::FinishAfterInterstitial() {
    co_await NextFrame();
    const double deadline = Time::Now() + kLongestInterstitialWait;
    // Whichever comes first: with the deadline set at 10.0 seconds, the panel goes when
    // WaitInterstitial clears, or at 10.5.
    co_await Until([&] { return !LoadingScreenManager::WaitInterstitial || Time::Now() >= deadline; });
    Finish();
}

void PausePanel::Finish() {
    AdManager::Banner_Show(false);
    if (!MainPausePanel) {
        Trace::LogError(
            "PausePanel: Missing MainPausePanel cannot close pause panel. Closing the game now to unstuck "
            "the "
            "player");
        return App::Quit();
    }
    MainPausePanel->SetActive(false);
    OnPause.Raise(false);
}

}  // namespace game
