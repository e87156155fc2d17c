/*
 * Keeps interstitials and rewarded ads loaded before they are needed. A routine waits for the
 * first remote configuration, then subscribes to the game's timer and to the events of the
 * rewarded ads. Interstitials load only near the end of the gap between two ads, which
 * InterstitialTime_preload tracks apart from the clock used for showing. Rewarded ads load again
 * once closed or when showing failed.
 */
#include <algorithm>

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/foundation/TimeSystem/TimeSystem.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "platform/Device.h"

namespace game {
namespace {

using std::chrono::seconds;

bool Reachable() {
    return platform::Get<platform::Device>().InternetReachable();
}

void Preload(ZorvanAds::Ad_Video* ad) {
    // Stops before the log line, which would otherwise appear at every check for an ad that needs
    // nothing.
    if (!ad || ad->isShowing() || ad->isLoading() || ad->isLoaded()) return;
    Trace::Log("ADS: Preload: Preloading.... " + ad->ID);
    ad->LoadAd(false);
}

}  // namespace

void AdManager::SetUp_Preload() {
    StartRoutine(StartPreload());
}

Routine AdManager::StartPreload() {
    // The gap and the pacing table come from the remote configuration, so nothing below may read
    // them earlier.
    co_await Until([] { return RemoteConfigManager::firstUpdate; });
    co_await NextFrame();

    UpdatePreadAdDateTime();
    AdTimersShouldReset.Add(this, &AdManager::UpdatePreadAdDateTime);
    // Checks must not be further apart than the gap itself: with a frequency of 90 and a gap of 60
    // seconds, it becomes 60.
    Preload_Interstitial_Frecuency = std::min<int>(Preload_Interstitial_Frecuency, TIME_WITHOUT_AD().count());
    Preload_LastPreloadCheck = DateTime::Now();
    if (PRELOAD_INTERSTITIAL) TimeSystem::OnTimerUpdate.Add(this, &AdManager::PreloadUpdate);
    if (PRELOAD_INIT_INTERSTITIAL) DoPreload_Interstitial(DateTime::Now());
    if (!PRELOAD_REWARDED || PRELOAD_REWARDED_ALIAS.empty()) co_return;

    // A failed load waits for the next check: retried at once, it would never rest while there is no fill.
    OnRewardedClosed.Add(this, &AdManager::PreloadRewardeds);
    OnRewardedFailedToShow.Add(this, [this](auto& wrapper, const auto&) { PreloadRewardeds(wrapper); });
    Enqueue(WhileAlive(this, [this] {
        for (const std::string& alias : PRELOAD_REWARDED_ALIAS) {
            if (auto* wrapper = GetRewarded(alias)) {
                preloadedRewardeds_.emplace_back(wrapper);
                wrapper->LoadAd(false);
            }
        }
    }));
}

void AdManager::UpdatePreadAdDateTime() {
    InterstitialTime_preload = DateTime::Now() + TIME_WITHOUT_AD();
}

void AdManager::PreloadUpdate(DateTime now) {
    // While offline the time of the last check stays as it is, so the first tick with a connection
    // can check at once.
    if (now - Preload_LastPreloadCheck <= seconds(Preload_Interstitial_Frecuency) || !Reachable()) return;
    Preload_LastPreloadCheck = now;
    DoPreload_Interstitial(now);
    for (const auto& wrapper : preloadedRewardeds_) Preload(wrapper);
}

void AdManager::DoPreload_Interstitial(DateTime now) {
    if (!Reachable() || No_Ads_Profile()) return;
    const DateTime lastReset = InterstitialTime_preload - TIME_WITHOUT_AD();
    // Loading is held back until the margin before the gap's end: a gap of 60 and a margin of 20
    // seconds give 40 quiet seconds. A margin longer than the gap gives 0, not a negative time.
    const seconds quiet = std::max(seconds(0), TIME_WITHOUT_AD() - seconds(Preload_Interstitial_Margin));
    if (std::chrono::duration_cast<seconds>(now - lastReset) < quiet) return;

    const auto needed = RemoteConfigManager::AdsSettings()->HasToPreload(Profile::TotalLevelID());
    if (needed.Static) Preload(decideInterstitialInstance_preload(false));
    if (needed.Video) Preload(decideInterstitialInstance_preload(true));
}

ZorvanAds::Ad_Video_Interstitial* AdManager::decideInterstitialInstance_preload(bool isVideo) {
    return GetInterstitial(isVideo ? VIDEO_INTERSTITIAL_preload : STATIC_INTERSTITIAL_preload);
}

void AdManager::PreloadRewardeds(ZorvanAds::Ad_Video_Rewarded& wrapper) {
    if (std::ranges::count(PRELOAD_REWARDED_ALIAS, wrapper.Alias) == 0) return;
    // Queued rather than called directly, so that the load starts after the event that reported
    // the closing or the failure, and is dropped if the wrapper has ended by then.
    Enqueue(WhileAlive(&wrapper, [&wrapper] { wrapper.LoadAd(false); }));
}

}  // namespace game
