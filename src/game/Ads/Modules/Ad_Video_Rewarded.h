#pragma once

#include "game/Ads/Modules/Ad_Video_FullScreen.h"

namespace game::ZorvanAds {

/// An ad that the player chooses to watch for a reward, which is raised before Closed. StoppedLoading
/// follows Loaded or FailedToLoad.
class Ad_Video_Rewarded : public Ad_Video_FullScreen {
public:
    Internal::AdRewardedHandler OnRewardedStartedLoading, OnRewardedStoppedLoading, OnRewardedLoaded,
        OnRewardedOpening, OnRewardedAdDidRecordImpression, OnRewardedClosed;
    Internal::AdRewardedHandler_FailedToLoad OnRewardedFailedToLoad;
    Internal::AdRewardedHandler_FailedToShow OnRewardedFailedToShow;
    Internal::AdRewardedHandler_PaidEvent OnRewardedPaidEvent;
    Internal::AdRewardedHandler_EarnedReward OnRewardedUserEarnedReward;

    void Initialize(const Internal::AdConfig& conf, bool hasConsent, Internal::GetNoAds_Handler getNoAds,
                    Internal::ChangeThread_Handler changeThread,
                    Internal::IRecieveRewardedCallbacks* callbackReciever = nullptr);

    Internal::Ad_Type GetAdType() const override { return Internal::Ad_Type::Rewarded; }
    /// An ad that is not loaded is shown when it is.
    void Show() override {
        ShowOrLoad("Ads: Visualizando Rewarded...",
                   "Ads: el Rewarded no está cargado. Mostrará tras la carga", true);
    }

private:
    using Receiver = Internal::IRecieveRewardedCallbacks;

    void LoadTheAd() override;
    void ShowOnLoad() override { ShowNow("Ads: Visualizando Rewarded*"); }
    platform::AdListener Listener();

    Internal::AdAnnouncer<Ad_Video_Rewarded, Receiver> announce_{*this};
};

}  // namespace game::ZorvanAds
