#pragma once

#include "game/Ads/Modules/Ad_Video_FullScreen.h"

namespace game::ZorvanAds {

/// An ad between two places of the game. Each show raises Closed, or FailedToShow, once.
class Ad_Video_Interstitial : public Ad_Video_FullScreen {
public:
    Internal::AdInterstitialHandler OnInterstitialLoaded, OnInterstitialOpening,
        OnInterstitialAdDidRecordImpression, OnInterstitialClosed;
    Internal::AdInterstitialHandler_FailedToLoad OnInterstitialFailedToLoad;
    Internal::AdInterstitialHandler_FailedToShow OnInterstitialFailedToShow;
    Internal::AdInterstitialHandler_PaidEvent OnInterstitialPaidEvent;

    void Initialize(const Internal::AdConfig& conf, bool hasConsent, Internal::GetNoAds_Handler getNoAds,
                    Internal::ChangeThread_Handler changeThread,
                    Internal::IRecieveInterstitialCallbacks* callbackReciever = nullptr);

    Internal::Ad_Type GetAdType() const override { return Internal::Ad_Type::Interstitial; }
    /// With nothing loaded or loading it only starts a load, and before the first load not even that.
    void Show() override;

private:
    using Receiver = Internal::IRecieveInterstitialCallbacks;

    void LoadTheAd() override;
    platform::AdListener Listener();
    void LoadDirectly();
    void RequestBid();
    void ShowNow(const char* line) override;
    void ShowOnLoad() override;
    void Closed();
    void RaiseClosed();
    void AppUnpaused();

    /// The partner's slot; empty means no bid.
    std::string AmazonID;
    /// Closed has been raised for the latest show.
    bool closed_event_launched = false;
    Internal::AdAnnouncer<Ad_Video_Interstitial, Receiver> announce_{*this};
};

}  // namespace game::ZorvanAds
