/*
 * Fills the steps of a load with fades and ads. A finished load is held until the overlay is
 * opaque; then the registered starters run, followed by the start-up ad if it is due, and only
 * then may the new scene start. Afterwards a pending interstitial gets a limited time before the
 * overlay goes.
 */
#include "game/progression/GameFlow/LoadingScreenManager.h"

#include "game/Ads/Core/AdManager.h"
#include "game/foundation/core/Trace.h"
#include "game/toolkit/ui/FadePopUp.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kInterstitialPatience = 3;

}  // namespace

void LoadingScreenManager::OnCreate() {
    LoadingScreenManager_Template::OnCreate();
    FadeIn();
}

void LoadingScreenManager::FadeIn() {
    opaque_ = false;
    fadePopUp->FadeTo(0, 1, kFadeSeconds, [this] {
        // Whichever comes last releases the load: a callback that is already stored runs here, and
        // one that arrives later finds opaque_ true and runs at once.
        opaque_ = true;
        CallOnce(onceOpaque_);
    });
}

void LoadingScreenManager::ShowLoadingVisuals() {
    DoFade = OwnFade = true;
    // The first load skips this because OnCreate has already begun the fade.
    if (!std::exchange(firstLoad, false)) FadeIn();
}

void LoadingScreenManager::ShowCompletionVisuals(Action callback) {
    // Scenes load faster than the overlay fades in, and would otherwise change in plain sight.
    onceOpaque_ = std::move(callback);
    if (opaque_) CallOnce(onceOpaque_);
}

void LoadingScreenManager::BeforeStart(Action Continua) {
    WaitForOthers([Continua] { WaitInitialInterstitial(Continua); });
    AtAStart = true;
    WaitInterstitial = WaitingOthers = false;
}

void LoadingScreenManager::WaitForOthers(Action Continua) {
    WaitingOthers = true;
    if (WaitForOthers_Starter.empty()) return Continua();
    // The count is fixed before any starter runs, since a starter may finish at once. With three
    // starters, the third call continues the load.
    WaitForOthers_Finisher = [left = WaitForOthers_Starter.size(), Continua]() mutable {
        if (--left == 0) Continua();
    };
    // Runs over a copy, so a starter may register another one without disturbing the loop; the
    // newcomer is first run by the next load.
    for (const Action& starter : std::vector(WaitForOthers_Starter)) starter();
}

void LoadingScreenManager::WaitInitialInterstitial(Action Continua) {
    const bool adIsDue = !InitialInterstitial && AdManager::HasInitialAppOpen() && AdManager::Initialized;
    // With the ad due, OwnFade is false and DisableUI removes the overlay in 0 seconds instead of
    // fading it.
    DoFade = OwnFade = !adIsDue;
    if (!adIsDue) return Continua();
    Trace::Log("Ads: LoadingScreen We have Initial Interstitial");
    InitialInterstitial = true;
    WaitInterstitial = false;
    AdManager::Show_Initial_AppOpen(std::move(Continua));
}

void LoadingScreenManager::AfterStart(Action Continua) {
    AtAStart = false;
    StartRoutine(_waitInterstitial(std::move(Continua)));
}

Routine LoadingScreenManager::_waitInterstitial(Action Continua) {
    if (!AdManager::Initialized) {
        Trace::Log("Ads: LoadingScreen AdManager not Initialized");
        Continua();
        co_return;
    }
    float waited = 0;
    // Gives up after three seconds, so an interstitial that does not report its closing cannot
    // hold the overlay forever.
    for (; WaitInterstitial && waited < kInterstitialPatience; waited += Time::Delta()) {
        co_await NextFrame();
        Trace::Log("Waiting Interstitial");
    }
    if (!WaitInterstitial) {
        Trace::Log("Interstitial was Shown, disabling Loading Screen");
    } else if (waited >= TimeToWaitForInsterstitial) {
        Trace::LogWarning("Interstitial Timeout, disabling Loading Screen");
    }
    WaitInterstitial = WaitingOthers = false;
    Continua();
}

void LoadingScreenManager::DisableUI(Action Continua) {
    fadePopUp->FadeTo(1, 0, OwnFade ? kFadeSeconds : 0, std::move(Continua));
}

}  // namespace game
