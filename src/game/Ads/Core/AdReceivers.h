/*
 * Defines the receiver interfaces of the ad formats and the announcer through which a wrapper
 * reports to them. The announcer raises the wrapper's event and then calls the matching receiver
 * method with the same arguments, so the two signatures must agree.
 */
#pragma once

#include "game/Ads/Core/AdHandlers.h"

/// A wrapper may be given one receiver, which hears each of its events after the event's listeners.
namespace game::ZorvanAds::Internal {

// The methods have empty bodies, so a receiver overrides just those it needs. This holds for the
// other interfaces too.
struct IRecieveBannerCallbacks : Tracked {
    virtual void BannerLoaded(Ad_Banner&) {}
    virtual void BannerFailedToLoad(Ad_Banner&, const AdError&) {}
    virtual void BannerOpening(Ad_Banner&) {}
    virtual void BannerClosed(Ad_Banner&) {}
    virtual void OnPaidEvent(Ad_Banner&, const AdValue&) {}
};

struct IRecieveInterstitialCallbacks : Tracked {
    virtual void InterstitialLoaded(Ad_Video_Interstitial&) {}
    virtual void InterstitialFailedToLoad(Ad_Video_Interstitial&, const AdError&) {}
    virtual void InterstitialFailedToShow(Ad_Video_Interstitial&, const AdError&) {}
    virtual void InterstitialOpening(Ad_Video_Interstitial&) {}
    virtual void InterstitialClosed(Ad_Video_Interstitial&) {}
    virtual void InterstitialAdDidRecordImpression(Ad_Video_Interstitial&) {}
    virtual void InterstitialPaidEvent(Ad_Video_Interstitial&, const AdValue&) {}
};

// The two rewarded formats report the same steps and differ just in the wrapper type.
template <class Wrapper>
struct IRecieveRewardCallbacks : Tracked {
    virtual void RewardedStartedLoading(Wrapper&) {}
    virtual void RewardedStoppedLoading(Wrapper&) {}
    virtual void RewardedLoaded(Wrapper&) {}
    virtual void RewardedFailedToLoad(Wrapper&, const AdError&) {}
    virtual void RewardedFailedToShow(Wrapper&, const AdError&) {}
    virtual void RewardedOpening(Wrapper&) {}
    virtual void RewardedAdDidRecordImpression(Wrapper&) {}
    virtual void RewardedClosed(Wrapper&) {}
    virtual void RewardedUserEarnedReward(Wrapper&, const AdReward&) {}
    virtual void RewardedPaidEvent(Wrapper&, const AdValue&) {}
};
using IRecieveRewardedCallbacks = IRecieveRewardCallbacks<Ad_Video_Rewarded>;
using IRecieveRewardedInterstitialCallbacks = IRecieveRewardCallbacks<Ad_Video_RewardedInterstitial>;

// These methods also carry the device orientation as the last argument, so the matching events
// must carry it too.
struct IRecieveAppOpenCallbacks : Tracked {
    virtual void AppOpenClosed(Ad_Video_AppOpen&, DeviceOrientation) {}
    virtual void AppOpenFailedToOpen(Ad_Video_AppOpen&, const AdError&, DeviceOrientation) {}
    virtual void AppOpenOpened(Ad_Video_AppOpen&, DeviceOrientation) {}
    virtual void AppOpenRecordImpression(Ad_Video_AppOpen&, DeviceOrientation) {}
    virtual void AppOpenPaidEvent(Ad_Video_AppOpen&, const AdValue&, DeviceOrientation) {}
    virtual void AppOpenLoaded(Ad_Video_AppOpen&, DeviceOrientation) {}
    virtual void AppOpenFailedToLoad(Ad_Video_AppOpen&, const AdError&, DeviceOrientation) {}
};

/// Raises a wrapper's events and tells its receiver, if it has one.
template <class Wrapper, class Receiver>
class AdAnnouncer {
public:
    explicit AdAnnouncer(Wrapper& wrapper) : wrapper_(wrapper) {}

    void SetReceiver(Receiver* receiver) { receiver_ = receiver; }

    // `Args` is deduced from the event and the method alone. Otherwise a plain `AdError` argument
    // would clash with the `const AdError&` of the signature.
    template <class... Args>
    void operator()(const Signal<Wrapper&, Args...>& event, void (Receiver::*method)(Wrapper&, Args...),
                    std::type_identity_t<Args>... args) const {
        event.Raise(wrapper_, args...);
        // The receiver is read after the event, so one that a listener has just set already hears
        // this report. The arguments are used twice and must not be moved in the first call.
        if (Receiver* receiver = receiver_) (receiver->*method)(wrapper_, args...);
    }

private:
    // The announcer must not outlive the wrapper it refers to.
    Wrapper& wrapper_;
    Ref<Receiver> receiver_;
};

}  // namespace game::ZorvanAds::Internal
