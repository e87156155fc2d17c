/*
 * Loads a rewarded ad and passes its reports on as events. LoadTheAd announces the start, and
 * Listener pairs either outcome with StoppedLoading, so a waiting indicator can rely on both ends.
 * The full-screen base handles showing and the show that waits for a load.
 */
#include "game/Ads/Modules/Ad_Video_Rewarded.h"

#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {

void Ad_Video_Rewarded::Initialize(const Internal::AdConfig& conf, bool hasConsent,
                                   Internal::GetNoAds_Handler getNoAds,
                                   Internal::ChangeThread_Handler changeThread, Receiver* callbackReciever) {
    Configure(conf, hasConsent, std::move(getNoAds), std::move(changeThread));
    announce_.SetReceiver(callbackReciever);
}

void Ad_Video_Rewarded::LoadTheAd() {
    // Goes through ChangeThread itself, unlike the events in Listener, which NewAd already brings
    // to the main thread.
    ChangeThread([this] { announce_(OnRewardedStartedLoading, &Receiver::RewardedStartedLoading); });
    // One ad object and its listener serve all loads.
    if (!ad_) NewAd(platform::AdFormat::Rewarded, Listener());
    ad_->Load(NewRequest());
    Trace::Log("Ads: Cargando Rewarded...");
}

platform::AdListener Ad_Video_Rewarded::Listener() {
    platform::AdListener on;
    // Both events go out before a waiting show starts, since the base looks at playOnLoad after
    // this callback.
    on.Loaded = [this] {
        announce_(OnRewardedLoaded, &Receiver::RewardedLoaded);
        announce_(OnRewardedStoppedLoading, &Receiver::RewardedStoppedLoading);
    };
    on.FailedToLoad = [this](const AdError& error) {
        LogWhenOnline("Ads: Rewarded Failed To Load: ", error);
        announce_(OnRewardedFailedToLoad, &Receiver::RewardedFailedToLoad, error);
        announce_(OnRewardedStoppedLoading, &Receiver::RewardedStoppedLoading);
    };
    on.FailedToShow = [this](const AdError& error) {
        Trace::LogError("Ads: Rewarded Failed To Show: " + error.Message);
        announce_(OnRewardedFailedToShow, &Receiver::RewardedFailedToShow, error);
    };
    on.Opening = [this] { announce_(OnRewardedOpening, &Receiver::RewardedOpening); };
    on.Impression = [this] {
        announce_(OnRewardedAdDidRecordImpression, &Receiver::RewardedAdDidRecordImpression);
    };
    on.Paid = [this](const AdValue& value) {
        announce_(OnRewardedPaidEvent, &Receiver::RewardedPaidEvent, value);
    };
    on.EarnedReward = [this](const AdReward& reward) {
        announce_(OnRewardedUserEarnedReward, &Receiver::RewardedUserEarnedReward, reward);
    };
    on.Closed = [this] {
        // The base does not wrap Closed, so the flag is cleared here, before handlers run.
        showing = false;
        announce_(OnRewardedClosed, &Receiver::RewardedClosed);
    };
    return on;
}

}  // namespace game::ZorvanAds
