/*
 * Routes the manager's static ad calls to one registry per format. A set-up fills its registry
 * with wrappers and joins the events of each to the manager's static events, so game code can
 * listen in one place for a whole format. Loads, shows and queries then drive the default wrapper,
 * while a look-up by alias also reaches the others. On the way back, certain events first release
 * the screen flag or the loading screen's wait, or reset the ad timers. Another set-up of a format
 * replaces its wrappers.
 */
#include "game/Ads/Core/AdManager_Template.h"
#include "game/Ads/Core/AdRegistry.h"
#include "game/Ads/Modules/Ad_Banner.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/Ads/Modules/Ad_Video_RewardedInterstitial.h"
#include "game/online/Analytics/Analytics_Template.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"

namespace game::ZorvanAds::Internal {
namespace {

using Manager = AdManager_Template;

// The five registries live for the whole run and belong to no manager object, which is why the
// static calls below work without one. The two texts are logged by a look-up: the first before any
// set-up, the second for an alias that was not registered.
AdRegistry<Ad_Banner> banners(Ad_Type::Banner, "Ads: ERROR NO BANNER DICTIONARY",
                              "Ads: ERROR Alias is not on banner dictionary");
AdRegistry<Ad_Video_Interstitial> interstitials(Ad_Type::Interstitial,
                                                "Ads: ERROR NO INTERSTITIAL DICTIONARY",
                                                "Ads: ERROR Alias is not on interstitial dictionary");
AdRegistry<Ad_Video_Rewarded> rewardeds(Ad_Type::Rewarded, "Ads: ERROR NO REWARDED DICTIONARY",
                                        "Ads: ERROR Alias is not on rewarded dictionary");
AdRegistry<Ad_Video_RewardedInterstitial> rewardedInterstitials(
    Ad_Type::RewardedInterstitial, "Ads: ERROR NO REWARDED INTERSTITIAL DICTIONARY",
    "Ads: ERROR Alias is not on rewarded interstitial dictionary");
AdRegistry<Ad_Video_AppOpen> appOpens(Ad_Type::AppOpenAd, "Ads: ERROR NO APPOPEN DICTIONARY",
                                      "Ads: ERROR Alias is not on appopen dictionary");

/// Raises the manager's event whenever a wrapper raises its own, after `before`.
template <class... Args>
void Forward(Signal<Args...>& from, const Signal<Args...>& to, Action before = {}) {
    // The listener keeps a reference to `to`, so `to` must outlive the wrapper's signal; the
    // manager's events are static and do. `before` is copied into the listener and may be empty.
    from.AddUnowned([&to, before](Args... args) {
        // It runs ahead of the manager's listeners, so they find the flags already released. In
        // the other order, a listener that starts the next ad could have its fresh flag cleared
        // again.
        Call(before);
        to.Raise(args...);
    });
}

// Used alone when a rewarded, rewarded interstitial or app open ad fails to show: the loading
// screen's wait and the ad timers stay as they are.
void ReleaseScreen() {
    Manager::MinimizedForAd = false;
}

// For an interstitial that failed to show and for both rewarded formats when they close. The
// timers are left alone: after a failed show no ad was seen, and a rewarded ad resets them when
// the reward is earned.
void ReleaseLoadingScreen() {
    ReleaseScreen();
    LoadingScreenManager::WaitInterstitial = false;
}

// For the close of an interstitial or app open ad, which have no reward event that could reset the
// timers earlier.
void ReleaseAndResetTimers() {
    ReleaseLoadingScreen();
    Manager::FireTimersReset();
}

// No event here needs a release step, since a banner does not take over the screen.
void RegisterDefaultBannerCallbacks(Ad_Banner& ad) {
    Forward(ad.OnBannerLoaded, Manager::OnBannerLoaded);
    Forward(ad.OnBannerFailedToLoaded, Manager::OnBannerFailedToLoad);
    Forward(ad.OnBannerOpening, Manager::OnBannerOpening);
    Forward(ad.OnBannerPaidEvent, Manager::OnBannerPaidEvent);
    Forward(ad.OnBannerClosed, Manager::OnBannerClosed);
    // Analytics is given the wrapper itself, not the manager's events, so this must be repeated
    // for each wrapper that a set-up creates.
    Analytics_Template::RegisterMediationAd_Banner(ad);
}

void RegisterDefaultInterstitialCallbacks(Ad_Video_Interstitial& ad) {
    Forward(ad.OnInterstitialLoaded, Manager::OnInterstitialLoaded);
    Forward(ad.OnInterstitialFailedToLoad, Manager::OnInterstitialFailedToLoad);
    // The pacing set the loading screen's wait before the show; left set, it would hold the next screens.
    Forward(ad.OnInterstitialFailedToShow, Manager::OnInterstitialFailedToShow, ReleaseLoadingScreen);
    Forward(ad.OnInterstitialOpening, Manager::OnInterstitialOpening);
    Forward(ad.OnInterstitialAdDidRecordImpression, Manager::OnInterstitialAdDidRecordImpression);
    Forward(ad.OnInterstitialPaidEvent, Manager::OnInterstitialPaidEvent);
    // A show ends in a close or a failure, and both paths release the screen and the loading
    // screen. The close also restarts the waits between ads.
    Forward(ad.OnInterstitialClosed, Manager::OnInterstitialClosed, ReleaseAndResetTimers);
    Analytics_Template::RegisterMediationAd_Interstitial(ad);
}

void RegisterDefaultRewardedCallbacks(Ad_Video_Rewarded& ad) {
    Forward(ad.OnRewardedStartedLoading, Manager::OnRewardedStartedLoading);
    Forward(ad.OnRewardedStoppedLoading, Manager::OnRewardedStoppedLoading);
    Forward(ad.OnRewardedLoaded, Manager::OnRewardedLoaded);
    Forward(ad.OnRewardedFailedToLoad, Manager::OnRewardedFailedToLoad);
    Forward(ad.OnRewardedFailedToShow, Manager::OnRewardedFailedToShow, ReleaseScreen);
    Forward(ad.OnRewardedOpening, Manager::OnRewardedOpening);
    Forward(ad.OnRewardedAdDidRecordImpression, Manager::OnRewardedAdDidRecordImpression);
    Forward(ad.OnRewardedPaidEvent, Manager::OnRewardedPaidEvent);
    // The timers restart on the reward, not on the close. A player who closes the ad before
    // earning anything raises only the close, and the waits between ads run on unchanged.
    Forward(ad.OnRewardedUserEarnedReward, Manager::OnRewardedUserEarnedReward, Manager::FireTimersReset);
    Forward(ad.OnRewardedClosed, Manager::OnRewardedClosed, ReleaseLoadingScreen);
    Analytics_Template::RegisterMediationAd_Rewarded(ad);
}

// Keeps the same release rules as the rewarded format; a change to one probably belongs in the
// other too.
void RegisterDefaultRewardedInterstitialCallbacks(Ad_Video_RewardedInterstitial& ad) {
    Forward(ad.OnRewardedInterstitialStartedLoading, Manager::OnRewardedInterstitialStartedLoading);
    Forward(ad.OnRewardedInterstitialStoppedLoading, Manager::OnRewardedInterstitialStoppedLoading);
    Forward(ad.OnRewardedInterstitialLoaded, Manager::OnRewardedInterstitialLoaded);
    Forward(ad.OnRewardedInterstitialFailedToLoad, Manager::OnRewardedInterstitialFailedToLoad);
    Forward(ad.OnRewardedInterstitialFailedToShow, Manager::OnRewardedInterstitialFailedToShow,
            ReleaseScreen);
    Forward(ad.OnRewardedInterstitialOpening, Manager::OnRewardedInterstitialOpening);
    Forward(ad.OnRewardedInterstitialAdDidRecordImpression,
            Manager::OnRewardedInterstitialAdDidRecordImpression);
    Forward(ad.OnRewardedInterstitialPaidEvent, Manager::OnRewardedInterstitialPaidEvent);
    Forward(ad.OnRewardedInterstitialUserEarnedReward, Manager::OnRewardedInterstitialUserEarnedReward,
            Manager::FireTimersReset);
    Forward(ad.OnRewardedInterstitialClosed, Manager::OnRewardedInterstitialClosed, ReleaseLoadingScreen);
    Analytics_Template::RegisterMediationAd_RewardedInterstitial(ad);
}

void RegisterDefaultAppOpenCallbacks(Ad_Video_AppOpen& ad) {
    Forward(ad.OnAppOpenLoaded, Manager::OnAppOpenLoaded);
    // The names differ on the two sides: the wrapper's `FailedToLoad` feeds `FailToLoad` here, and
    // its `FailedToOpen` feeds `FailedToShow` on the next line.
    Forward(ad.OnAppOpenFailedToLoad, Manager::OnAppOpenFailToLoad);
    Forward(ad.OnAppOpenFailedToOpen, Manager::OnAppOpenFailedToShow, ReleaseScreen);
    Forward(ad.OnAppOpenOpening, Manager::OnAppOpenOpening);
    Forward(ad.OnAppOpenRecordImpression, Manager::OnAppOpenRecordImpression);
    Forward(ad.OnAppOpenPaidEvent, Manager::OnAppOpenPaidEvent);
    Forward(ad.OnAppOpenClosed, Manager::OnAppOpenClosed, ReleaseAndResetTimers);
    Analytics_Template::RegisterMediationAd_AppOpen(ad);
}

}  // namespace

// With null settings the registry still counts as set up but is empty, so later look-ups report an
// unknown alias. The settings are not const because the registry writes the resolved ids into
// their configs. Pointers obtained from an earlier set-up must not be used afterwards.
void AdManager_Template::SetUp_Banner(bool hasConsent, AdSettings_Banner* settings) {
    banners.SetUp(settings ? &settings->BannerConfigs : nullptr, hasConsent, RegisterDefaultBannerCallbacks);
}

// The way to reach a banner other than the default one. The registry keeps ownership of the
// wrapper.
Ad_Banner* AdManager_Template::GetBanner(const std::string& Alias) {
    return banners.Get(Alias);
}

LoadAdResponse AdManager_Template::Banner_LoadAd(bool ShowAfterLoad) {
    return banners.LoadAd(ShowAfterLoad);
}

bool AdManager_Template::Banner_isLoaded() {
    return banners.IsLoaded();
}

bool AdManager_Template::Banner_isLoading() {
    return banners.IsLoading();
}

void AdManager_Template::Banner_Show(bool force) {
    const GameFlow_Template* flow = GameFlow_Template::i();
    // A missing game flow counts as a gameplay scene. Unforced in the menu, the request is dropped
    // and not remembered, so the caller must ask again after the scene change; with `force` true
    // the scene is not looked at.
    if (force || !flow || !(flow->IsMenuScene() || flow->IsLoadingScene())) banners.Show();
}

void AdManager_Template::Banner_Hide() {
    // Goes to the wrapper directly, because the registry offers just the operations that the
    // formats have in common. No scene check applies to hiding.
    if (banners.Default()) banners.Default()->Hide();
}

bool AdManager_Template::Banner_Exists() {
    return banners.Default() && banners.Default()->Exists();
}

bool AdManager_Template::Banner_Shown() {
    return banners.Default() && banners.Default()->Shown();
}

float AdManager_Template::Banner_Height() {
    // The fallback height is not zero although the fallback width is, so a positive height does
    // not prove that there is a banner; `Banner_Exists` answers that.
    return banners.Default() ? banners.Default()->Banner_Height() : Ad_Banner::kHeightWithoutView;
}

float AdManager_Template::Banner_Width() {
    return banners.Default() ? banners.Default()->Banner_Width() : 0;
}

void AdManager_Template::SetUp_Interstitials(bool hasConsent, AdSettings_Interstitial* settings) {
    interstitials.SetUp(settings ? &settings->InterstitialConfigs : nullptr, hasConsent,
                        RegisterDefaultInterstitialCallbacks);
}

Ad_Video_Interstitial* AdManager_Template::GetInterstitial(const std::string& Alias) {
    return interstitials.Get(Alias);
}

LoadAdResponse AdManager_Template::Interstitial_LoadAd(bool PlayAfterLoad) {
    return interstitials.LoadAd(PlayAfterLoad);
}

bool AdManager_Template::Interstitial_isLoaded() {
    return interstitials.IsLoaded();
}

bool AdManager_Template::Interstitial_isLoading() {
    return interstitials.IsLoading();
}

// Returns no result: the outcome arrives through the closed or failed event, whose release steps
// were joined in the set-up.
void AdManager_Template::Interstitial_Show() {
    interstitials.Show();
}

void AdManager_Template::SetUp_Rewardeds(bool hasConsent, AdSettings_Rewarded* settings) {
    rewardeds.SetUp(settings ? &settings->RewardedConfigs : nullptr, hasConsent,
                    RegisterDefaultRewardedCallbacks);
}

Ad_Video_Rewarded* AdManager_Template::GetRewarded(const std::string& Alias) {
    return rewardeds.Get(Alias);
}

// Lets a caller test for a rewarded ad quietly, whereas `GetRewarded` logs an error when it finds
// nothing.
Ad_Video_Rewarded* AdManager_Template::GetDefaultRewarded() {
    return rewardeds.Default();
}

LoadAdResponse AdManager_Template::Rewarded_LoadAd(bool PlayAfterLoad) {
    return rewardeds.LoadAd(PlayAfterLoad);
}

bool AdManager_Template::Rewarded_isLoaded() {
    return rewardeds.IsLoaded();
}

bool AdManager_Template::Rewarded_isLoading() {
    return rewardeds.IsLoading();
}

void AdManager_Template::Rewarded_Show() {
    rewardeds.Show();
}

void AdManager_Template::SetUp_RewardedInterstitials(bool hasConsent,
                                                     AdSettings_RewardedInterstitial* settings) {
    // The list is passed by address, so null settings must be caught before the member is reached.
    rewardedInterstitials.SetUp(settings ? &settings->RewardedInterstitialConfigs : nullptr, hasConsent,
                                RegisterDefaultRewardedInterstitialCallbacks);
}

Ad_Video_RewardedInterstitial* AdManager_Template::GetRewardedInterstitial(const std::string& Alias) {
    return rewardedInterstitials.Get(Alias);
}

LoadAdResponse AdManager_Template::RewardedInterstitial_LoadAd(bool PlayAfterLoad) {
    return rewardedInterstitials.LoadAd(PlayAfterLoad);
}

bool AdManager_Template::RewardedInterstitial_isLoaded() {
    return rewardedInterstitials.IsLoaded();
}

bool AdManager_Template::RewardedInterstitial_isLoading() {
    return rewardedInterstitials.IsLoading();
}

void AdManager_Template::RewardedInterstitial_Show() {
    rewardedInterstitials.Show();
}

void AdManager_Template::SetUp_AppOpen(bool hasConsent, AdSettings_AppOpen* settings) {
    appOpens.SetUp(settings ? &settings->AppOpenConfigs : nullptr, hasConsent,
                   RegisterDefaultAppOpenCallbacks);
}

Ad_Video_AppOpen* AdManager_Template::GetAppOpen(const std::string& Alias) {
    return appOpens.Get(Alias);
}

// The answer tells how the request was taken; the end of the load is reported by the loaded or
// failed event.
LoadAdResponse AdManager_Template::AppOpen_LoadAd(bool PlayAfterLoad) {
    return appOpens.LoadAd(PlayAfterLoad);
}

bool AdManager_Template::AppOpen_isLoaded() {
    return appOpens.IsLoaded();
}

bool AdManager_Template::AppOpen_isLoading() {
    return appOpens.IsLoading();
}

// Does nothing without a default wrapper, and then no closed or failed event follows either.
void AdManager_Template::AppOpen_Show() {
    appOpens.Show();
}

}  // namespace game::ZorvanAds::Internal
