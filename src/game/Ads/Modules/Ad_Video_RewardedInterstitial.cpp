/*
 * Loads a rewarded interstitial and passes its reports on as events. Each load makes a new ad with
 * a new listener, and the full-screen base updates the shared state before the load callbacks run.
 * Both the reward and the dismissal lead to Closed, which ends the show.
 */
#include "game/Ads/Modules/Ad_Video_RewardedInterstitial.h"

#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {

void Ad_Video_RewardedInterstitial::Initialize(const Internal::AdConfig& conf, bool hasConsent,
                                               Internal::GetNoAds_Handler getNoAds,
                                               Internal::ChangeThread_Handler changeThread,
                                               Receiver* callbackReciever) {
    Configure(conf, hasConsent, std::move(getNoAds), std::move(changeThread));
    announce_.SetReceiver(callbackReciever);
}

void Ad_Video_RewardedInterstitial::LoadTheAd() {
    ChangeThread(
        [this] { announce_(OnRewardedInterstitialStartedLoading, &Receiver::RewardedStartedLoading); });
    // Drops a show left waiting by a load that failed. Example: Show during a load sets the flag,
    // the load fails and the flag stays true; without this line the next load would show its ad
    // unasked.
    playOnLoad = false;
    // Made anew each time, even if an ad is there, so an unspent one is given up.
    NewAd(platform::AdFormat::RewardedInterstitial, Listener());
    ad_->Load(NewRequest());
    Trace::Log("Ads: Cargando Interstitial Rewarded...");
}

platform::AdListener Ad_Video_RewardedInterstitial::Listener() {
    platform::AdListener on;
    on.Loaded = [this] {
        announce_(OnRewardedInterstitialLoaded, &Receiver::RewardedLoaded);
        announce_(OnRewardedInterstitialStoppedLoading, &Receiver::RewardedStoppedLoading);
    };
    on.FailedToLoad = [this](const AdError& error) {
        LogWhenOnline("Ads: Rewarded Failed To Load: ", error);
        announce_(OnRewardedInterstitialFailedToLoad, &Receiver::RewardedFailedToLoad, error);
        announce_(OnRewardedInterstitialStoppedLoading, &Receiver::RewardedStoppedLoading);
    };
    on.FailedToShow = [this](const AdError& error) {
        Trace::LogError_NoReport("Ads: Rewarded Interstitial Failed To Show: " + error.Message);
        announce_(OnRewardedInterstitialFailedToShow, &Receiver::RewardedFailedToShow, error);
    };
    on.Opening = [this] { announce_(OnRewardedInterstitialOpening, &Receiver::RewardedOpening); };
    on.Impression = [this] {
        announce_(OnRewardedInterstitialAdDidRecordImpression, &Receiver::RewardedAdDidRecordImpression);
    };
    on.Paid = [this](const AdValue& value) {
        announce_(OnRewardedInterstitialPaidEvent, &Receiver::RewardedPaidEvent, value);
    };
    on.EarnedReward = [this](const AdReward& reward) {
        // The reward goes out first, so that handlers of Closed can already count on it.
        announce_(OnRewardedInterstitialUserEarnedReward, &Receiver::RewardedUserEarnedReward, reward);
        Closed();
    };
    on.Closed = [this] { Closed(); };
    return on;
}

// Runs twice when a reward is earned and the ad is then dismissed. Clearing the flag again changes
// nothing, but handlers of the event must bear the second call.
void Ad_Video_RewardedInterstitial::Closed() {
    showing = false;
    announce_(OnRewardedInterstitialClosed, &Receiver::RewardedClosed);
}

}  // namespace game::ZorvanAds
