#pragma once

#include "engine/input/Screen.h"
#include "game/Prelude.h"
#include "platform/AdReports.h"

namespace game::ZorvanAds {

class Ad_Banner;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
class Ad_Video_RewardedInterstitial;
class Ad_Video_AppOpen;

using platform::AdError;
using platform::AdReward;
using platform::AdValue;

/// The events of the five formats. All are raised on the main thread, with the wrapper first.
namespace Internal {

using AdBannerHandler = Signal<Ad_Banner&>;
using AdBannerHandler_FailedToLoad = Signal<Ad_Banner&, const AdError&>;
using AdBannerHandler_PaidEvent = Signal<Ad_Banner&, const AdValue&>;

using AdInterstitialHandler = Signal<Ad_Video_Interstitial&>;
using AdInterstitialHandler_FailedToLoad = Signal<Ad_Video_Interstitial&, const AdError&>;
using AdInterstitialHandler_FailedToShow = AdInterstitialHandler_FailedToLoad;
using AdInterstitialHandler_PaidEvent = Signal<Ad_Video_Interstitial&, const AdValue&>;

using AdRewardedHandler = Signal<Ad_Video_Rewarded&>;
using AdRewardedHandler_FailedToLoad = Signal<Ad_Video_Rewarded&, const AdError&>;
using AdRewardedHandler_FailedToShow = AdRewardedHandler_FailedToLoad;
using AdRewardedHandler_PaidEvent = Signal<Ad_Video_Rewarded&, const AdValue&>;
using AdRewardedHandler_EarnedReward = Signal<Ad_Video_Rewarded&, const AdReward&>;

using AdRewardedInterstitialHandler = Signal<Ad_Video_RewardedInterstitial&>;
using AdRewardedInterstitialHandler_FailedToLoad = Signal<Ad_Video_RewardedInterstitial&, const AdError&>;
using AdRewardedInterstitialHandler_FailedToShow = AdRewardedInterstitialHandler_FailedToLoad;
using AdRewardedInterstitialHandler_PaidEvent = Signal<Ad_Video_RewardedInterstitial&, const AdValue&>;
using AdRewardedInterstitialHandler_EarnedReward = Signal<Ad_Video_RewardedInterstitial&, const AdReward&>;

using AdAppOpenHandler = Signal<Ad_Video_AppOpen&, DeviceOrientation>;
using AdAppOpenHandler_FailedToLoad = Signal<Ad_Video_AppOpen&, const AdError&, DeviceOrientation>;
using AdAppOpenHandler_FailedToShow = AdAppOpenHandler_FailedToLoad;
using AdAppOpenHandler_PaidEvent = Signal<Ad_Video_AppOpen&, const AdValue&, DeviceOrientation>;

/// Answers whether the player has bought the removal of ads.
using GetNoAds_Handler = std::function<bool()>;
/// Hands an action to the main thread. It is called on other threads.
using ChangeThread_Handler = std::function<void(Action)>;

}  // namespace Internal
}  // namespace game::ZorvanAds
