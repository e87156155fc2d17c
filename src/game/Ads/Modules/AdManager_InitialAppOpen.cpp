/*
 * Loads an app-open ad during the start and shows it later, holding up the caller's next step
 * until the ad is gone. Load_Initial_AppOpen begins the load without waiting, and
 * Show_Initial_AppOpen starts a routine that waits for its end. Both ask HasInitialAppOpen anew,
 * so a consent pop-up opened in between cancels the showing. The caller's action runs on the paths
 * without an ad as well.
 */
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {
namespace {

/// Game seconds for which the player is kept waiting for the ad's load.
constexpr float kLoadTimeout = 8;

}  // namespace

bool AdManager::ShowInitAppOpen() {
    return !ZorvanGDPRManager::GPDR_Popup_Opened;
}

int AdManager::THRLVL_INITIAL_APPOPEN() {
    return RemoteConfigManager::AdsSettings()->THRLVL_INITIAL_INTERSTITIAL;
}

bool AdManager::HasInitialAppOpen() {
    const GameFlow_Template* flow = GameFlow_Template::i();
    if (!ShowInitAppOpen() || !i() || !flow || !flow->Profile) return false;
    if (flow->Profile->NewProfile || flow->Profile->NoAds) return false;
    const int level = Profile::TotalLevelID();
    // A threshold of 0 or less lets in every level from 0 on; the first test keeps out a negative
    // level whatever the threshold.
    return level >= 0 && level >= THRLVL_INITIAL_APPOPEN();
}

void AdManager::Load_Initial_AppOpen(const Action& FinalizeInitialization) {
    const bool due = HasInitialAppOpen();
    Trace::Log(due ? "Has Initial AppOpen" : "Has no Initial AppOpen");
    if (auto* wrapper = due ? GetAppOpen(INIT_APPOPEN_UNIT_ID) : nullptr) wrapper->LoadAd(false);
    Call(FinalizeInitialization);
}

void AdManager::Show_Initial_AppOpen(Action After) {
    const bool due = HasInitialAppOpen();
    Trace::Log(due ? "Show Initial AppOpen" : "No Show Initial AppOpen");
    auto* wrapper = due ? GetAppOpen(INIT_APPOPEN_UNIT_ID) : nullptr;
    if (!wrapper) return Call(After);
    // The manager exists here, because a wrapper is only looked up when HasInitialAppOpen has
    // found one.
    i()->StartRoutine(_waitForInitialAppOpen(kLoadTimeout, wrapper, std::move(After)));
}

Routine AdManager::_waitForInitialAppOpen(float timeout, Ref<ZorvanAds::Ad_Video_AppOpen> wrapper,
                                          Action after) {
    const double deadline = Time::Now() + timeout;
    co_await NextFrame();
    // A load that has ended without an ad is not waited for: nothing would load it again.
    co_await Until([&] { return !wrapper->isLoading() || Time::Now() > deadline; });
    // After the timeout the load may still be running; the ad is then skipped and the start goes
    // on.
    if (wrapper->isLoaded()) {
        co_await NextFrame();
        wrapper->Show();
        // Gives the opening ad a frame to set MinimizedForAd; tested at once, the flag could still
        // be false and the wait would end before the ad had begun.
        co_await NextFrame();
        co_await Until([] { return !MinimizedForAd; });
        co_await NextFrame();
    }
    Call(after);
}

}  // namespace game
