/*
 * Decides at a move between two scenes whether an interstitial is shown. The two names form a key
 * into the remote pacing table, whose entry gives the level for showing one and the level for a
 * video; the load state and the time since the last timer reset then have their say. The scene
 * methods all end in IntCheck_CustomCheck, which is true only when Show was called.
 * InterstitialTime is the shared clock: it holds the moment up to which nothing is shown.
 */
#include "game/Ads/Core/AdEvents.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"

namespace game {
namespace {

/// Seconds for which the loading screen waits for an interstitial to close.
constexpr float kInterstitialWait = 6;

bool Passes(const std::string& key, int level, int minimum) {
    if (level < minimum) {
        Trace::LogFormat("INT CHECK: {0} did not pass: level:{1} is below Min {2}", key, level, minimum);
        return false;
    }
    Trace::LogFormat("INT CHECK: {0} pass: level:{1} is equal or above Min {2}", key, level, minimum);
    // A negative minimum gets past the comparison above, as level 0 is not below -1, and is turned
    // down here because it means never.
    return minimum >= 0;
}

bool IsVideo(const std::string& key, int level, int video) {
    if (video < 0) {
        Trace::LogFormat("INT CHECK: {0} is Static since Video Value is -1", key);
        return false;
    }
    if (level < video) {
        Trace::LogFormat("INT CHECK: {0} is Static since Level {1} is below Video Value {2}", key, level,
                         video);
        return false;
    }
    Trace::LogFormat("INT CHECK: {0} is Video since Level {1} is equal or above Video Value {2}", key, level,
                     video);
    return true;
}

}  // namespace

bool AdManager::IntCheck_SetScene(std::string newScene, bool ShowInterstitial) {
    // Moves both names on in one step: with CURRENT_SCENE "A" and newScene "B", LAST_SCENE becomes
    // "A" and the check looks for "A_B". IntCheck_ReCheck can then repeat the same move.
    LAST_SCENE = std::exchange(CURRENT_SCENE, std::move(newScene));
    return IntCheck_ReCheck(ShowInterstitial);
}

bool AdManager::IntCheck_ReCheck(bool ShowInterstitial) {
    return IntCheck_CustomCheck(LAST_SCENE, CURRENT_SCENE, ShowInterstitial);
}

// Checks a move that has not happened yet, so neither scene name changes.
bool AdManager::IntCheck_PreCheck(const std::string& newScene, bool ShowInterstitial) {
    return IntCheck_CustomCheck(CURRENT_SCENE, newScene, ShowInterstitial);
}

bool AdManager::IntCheck_CustomCheck(const std::string& lastScene, const std::string& newScene,
                                     bool ShowInterstitial) {
    const auto key = FindCheckKey(lastScene, newScene);
    if (!key) return false;

    const auto [minimum, video] = RemoteConfigManager::AdsSettings()->GetInterstitialCheckMin(*key);
    const int level = Profile::TotalLevelID();
    if (!Passes(*key, level, minimum)) return false;
    const bool isVideo = IsVideo(*key, level, video);
    AdManager* manager = i();
    return manager &&
           manager->LaunchInterstitial_CheckTime(isVideo, *key, ShowInterstitial) == CheckTimeResult::Shown;
}

// The most exact key wins: first the pair itself, then any origin with this target, then this
// origin with any target. An exact entry with a negative minimum therefore switches off one move
// even where a wider entry would allow it.
std::optional<std::string> AdManager::FindCheckKey(const std::string& lastScene,
                                                   const std::string& newScene) {
    const auto pacing = RemoteConfigManager::AdsSettings();
    const std::string key = lastScene + "_" + newScene;
    Trace::Log("Ads Check: key is: " + key);
    if (pacing->IsInterstitialCheckKey(key)) return key;

    const std::string fromAnywhere = INTCHECK_ALL_SUFFIX + ("_" + newScene);
    Trace::LogFormat("INT CHECK: key {0} not found, trying with {1}", key, fromAnywhere);
    if (pacing->IsInterstitialCheckKey(fromAnywhere)) return fromAnywhere;

    const std::string toAnywhere = lastScene + "_" + INTCHECK_ALL_SUFFIX;
    Trace::LogFormat("INT CHECK: key {0} and {1} not found, trying with {2}", key, fromAnywhere, toAnywhere);
    if (pacing->IsInterstitialCheckKey(toAnywhere)) return toAnywhere;
    return std::nullopt;
}

AdManager::CheckTimeResult AdManager::LaunchInterstitial_CheckTime(bool isVideo, const std::string& key,
                                                                   bool ShowAfterLoad) {
    if (No_Ads_Profile()) {
        // Pushing the time on here makes a player whose ads come back later wait a full gap first.
        UpdateAdDateTime();
        return CheckTimeResult::NoAds;
    }
    auto* interstitial = decideInterstitialInstance(isVideo);
    if (!interstitial) return CheckTimeResult::InstanceNull;
    // This is also what starts the load: a check that finds no ad asks for one and gives up, and a
    // later check can find it ready. It comes before the time check and the ShowAfterLoad check,
    // so even a check that may not show anything gets an ad on its way.
    if (interstitial->LoadAd(false) != ZorvanAds::LoadAdResponse::Loaded) return CheckTimeResult::NotLoaded;
    // The end of the gap still counts as too early: after a reset at second 100 with a gap of 60,
    // second 160 is refused and anything later passes.
    if (InterstitialTime >= DateTime::Now()) return CheckTimeResult::NotInTime;
    if (!ShowAfterLoad) return CheckTimeResult::NotShownAfterLoad;

    Trace::Log("INT CHECK: Showing Interstitial Now");
    // The loading screen's wait and the event are set up before Show, so they are in place by the
    // time the ad opens.
    LoadingScreenManager::TimeToWaitForInsterstitial = kInterstitialWait;
    LoadingScreenManager::WaitInterstitial = true;
    GEvent_Ads_AdOnIntCheck event;
    event.Key = key;
    event.FireEvent();
    interstitial->Show();
    return CheckTimeResult::Shown;
}

ZorvanAds::Ad_Video_Interstitial* AdManager::decideInterstitialInstance(bool isVideo) {
    return GetInterstitial(isVideo ? VIDEO_INTERSTITIAL_adsCheck : STATIC_INTERSTITIAL_adsCheck);
}

std::chrono::seconds AdManager::TIME_WITHOUT_AD() {
    return std::chrono::seconds(RemoteConfigManager::AdsSettings()->TIME_WITHOUT_AD);
}

void AdManager::UpdateAdDateTime() {
    InterstitialTime = DateTime::Now() + TIME_WITHOUT_AD();
}

void AdManager::SetUp_AdsCheck() {
    AdTimersShouldReset.Add(this, &AdManager::UpdateAdDateTime);
    // Starts the first gap now, so no interstitial is shown straight after the set-up.
    UpdateAdDateTime();
}

}  // namespace game
