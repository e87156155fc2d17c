/*
 * Declares a full-screen ad unit that differs from its base in its events, its load and its way of
 * closing. Show leaves the choice between showing, waiting and loading to ShowOrLoad.
 */
#pragma once

#include "game/Ads/Modules/Ad_Video_FullScreen.h"

namespace game::ZorvanAds {

/// An interstitial that gives a reward. Closed follows the reward, and comes again when the ad is dismissed.
class Ad_Video_RewardedInterstitial : public Ad_Video_FullScreen {
public:
    // These carry no details of the ad; the failures, the payment and the reward below have
    // handler types of their own.
    Internal::AdRewardedInterstitialHandler OnRewardedInterstitialStartedLoading,
        OnRewardedInterstitialStoppedLoading, OnRewardedInterstitialLoaded, OnRewardedInterstitialOpening,
        OnRewardedInterstitialAdDidRecordImpression, OnRewardedInterstitialClosed;
    Internal::AdRewardedInterstitialHandler_FailedToLoad OnRewardedInterstitialFailedToLoad;
    Internal::AdRewardedInterstitialHandler_FailedToShow OnRewardedInterstitialFailedToShow;
    Internal::AdRewardedInterstitialHandler_PaidEvent OnRewardedInterstitialPaidEvent;
    Internal::AdRewardedInterstitialHandler_EarnedReward OnRewardedInterstitialUserEarnedReward;

    void Initialize(const Internal::AdConfig& conf, bool hasConsent, Internal::GetNoAds_Handler getNoAds,
                    Internal::ChangeThread_Handler changeThread,
                    Internal::IRecieveRewardedInterstitialCallbacks* callbackReciever = nullptr);

    Internal::Ad_Type GetAdType() const override { return Internal::Ad_Type::RewardedInterstitial; }
    /// An ad that is not loaded is shown when it is.
    void Show() override {
        // The true lets a load started here be followed by the show. ShowOnLoad is not overridden,
        // so a show that waited comes through Show again and finds the ad loaded.
        ShowOrLoad("Ads: Visualizando Rewarded...",
                   "Ads: el Rewarded no está cargado. Mostrará tras la carga", true);
    }

private:
    using Receiver = Internal::IRecieveRewardedInterstitialCallbacks;

    void LoadTheAd() override;
    platform::AdListener Listener();
    void Closed();

    Internal::AdAnnouncer<Ad_Video_RewardedInterstitial, Receiver> announce_{*this};
};

}  // namespace game::ZorvanAds
