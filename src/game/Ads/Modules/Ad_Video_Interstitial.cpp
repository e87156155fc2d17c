/*
 * Loads an interstitial, with a partner's bid when a slot ID is set, and makes sure that the end
 * of a show is announced once. Loading and showing build on the shared full-screen base, whose
 * wrapper updates the state before the callbacks of Listener run. The end of a show can be noticed
 * in two ways, by the ad's Closed report or by the game resuming, and closed_event_launched lets
 * only the first of them through.
 */
#include "game/Ads/Modules/Ad_Video_Interstitial.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/Trace.h"
#include "platform/BiddingPartner.h"

namespace game::ZorvanAds {

void Ad_Video_Interstitial::Initialize(const Internal::AdConfig& conf, bool hasConsent,
                                       Internal::GetNoAds_Handler getNoAds,
                                       Internal::ChangeThread_Handler changeThread,
                                       Receiver* callbackReciever) {
    Configure(conf, hasConsent, std::move(getNoAds), std::move(changeThread));
    announce_.SetReceiver(callbackReciever);
    Trace::Log("Ads: Ad get new AdUnitID: " + ID);
    AmazonID = conf.Real_Amazon_UUID;
    Internal::AdManager_Template::OnAppUnpaused.Add(this, &Ad_Video_Interstitial::AppUnpaused);
}

void Ad_Video_Interstitial::LoadTheAd() {
    // The ad is made once and loaded again each time, so its listener stays attached. Until this
    // first load ad_ is null, which is why Show tests it.
    if (!ad_) {
        NewAd(platform::AdFormat::Interstitial, Listener());
        Trace::Log("Ads: New Instance for Video: " + ID);
    }
    AmazonID.empty() ? LoadDirectly() : RequestBid();
    Trace::Log("Ads: Cargando Interstitial...");
}

void Ad_Video_Interstitial::LoadDirectly() {
    Trace::LogFormat("Ads: Ad Loading now: {0} consent is: {1}", ID, consent ? "True" : "False");
    ad_->Load(NewRequest());
}

void Ad_Video_Interstitial::RequestBid() {
    Trace::Log("Ads: Amazon: Sending Amazon Interstitial Request to UUID: " + AmazonID);
    platform::BidListener on;
    // A failed bid costs only the rendering parameters: the load goes on without them.
    on.Failed = [this](const std::string&) {
        Trace::Log("Ads: Amazon: Amazon Interstitial Request failed For: " + AmazonID);
        LoadDirectly();
    };
    on.Succeeded = [this](const platform::BidResponse& response) {
        Trace::LogFormat("Ads: Amazon: Amazon Interstitial Request Sucess For: {0} consent is: {1}", AmazonID,
                         consent ? "True" : "False");
        ad_->Load(NewRequest(response.RenderingParameters));
    };
    try {
        platform::Get<platform::BiddingPartner>().BidForInterstitial(AmazonID, OnMainThread(*this, on));
    } catch (const std::exception& failure) {
        // An exception is handled as a failed bid, because otherwise no load would follow the
        // request.
        on.Failed(failure.what());
    }
}

platform::AdListener Ad_Video_Interstitial::Listener() {
    platform::AdListener on;
    on.Loaded = [this] { announce_(OnInterstitialLoaded, &Receiver::InterstitialLoaded); };
    on.FailedToLoad = [this](const AdError& error) {
        LogWhenOnline("Ads: Interstitial Failed To Load: ", error);
        announce_(OnInterstitialFailedToLoad, &Receiver::InterstitialFailedToLoad, error);
    };
    // The base has already cleared showing, so a later resume does not add Closed to this failure.
    on.FailedToShow = [this](const AdError& error) {
        Trace::LogError_NoReport("Ads: Interstitial Failed To Show: " + error.Message);
        announce_(OnInterstitialFailedToShow, &Receiver::InterstitialFailedToShow, error);
    };
    on.Opening = [this] { announce_(OnInterstitialOpening, &Receiver::InterstitialOpening); };
    on.Impression = [this] {
        announce_(OnInterstitialAdDidRecordImpression, &Receiver::InterstitialAdDidRecordImpression);
    };
    on.Paid = [this](const AdValue& value) {
        announce_(OnInterstitialPaidEvent, &Receiver::InterstitialPaidEvent, value);
    };
    on.Closed = [this] { Closed(); };
    return on;
}

void Ad_Video_Interstitial::Show() {
    if (ad_ && !GetNoAds())
        ShowOrLoad("ADS: Visualizando Interstitial...",
                   "Ads: el Interstitial no está cargado. Mostrará tras la carga", false);
}

void Ad_Video_Interstitial::ShowNow(const char* line) {
    // Rearmed before the ad appears. Left true from the last show, it would swallow the Closed of
    // this one.
    closed_event_launched = false;
    Ad_Video_FullScreen::ShowNow(line);
}

void Ad_Video_Interstitial::ShowOnLoad() {
    // Asked again because the answer may have changed while the load was running.
    if (!GetNoAds()) ShowNow("ADS: Visualizando Interstitial*");
}

void Ad_Video_Interstitial::Closed() {
    // If the resume came first, the flag is already true and this report is dropped; otherwise it
    // is set here and the event is raised.
    if (!std::exchange(closed_event_launched, true)) RaiseClosed();
}

void Ad_Video_Interstitial::RaiseClosed() {
    showing = false;
    announce_(OnInterstitialClosed, &Receiver::InterstitialClosed);
}

// Being back in the game proves that the ad is over, whether or not the service says so.
void Ad_Video_Interstitial::AppUnpaused() {
    // The flag is claimed before the change of thread, so a Closed report that arrives in between
    // finds it set and raises nothing. Testing showing first leaves the flag alone when no ad is
    // up.
    if (showing && !std::exchange(closed_event_launched, true)) ChangeThread([this] { RaiseClosed(); });
}

}  // namespace game::ZorvanAds
