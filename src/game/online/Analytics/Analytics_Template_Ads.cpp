/*
 * Turns signals from the ad wrappers into analytics events. Each registering method subscribes its
 * handlers under one shared owner, which comes into being with the first subscription and is
 * dropped by UnRegisterFromAds. The handlers look up the analytics instance when a signal fires,
 * and do nothing without one. Opened interstitials and earned rewards go through CountAd to a
 * settings slot, while paid events of all five formats end in AdImpresion.
 */
#include "game/Ads/Modules/Ad_Banner.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/Ads/Modules/Ad_Video_RewardedInterstitial.h"
#include "game/online/Analytics/Analytics_Template.h"

namespace game {
namespace {

using namespace ZorvanAds;

/// Owns the subscriptions to all the wrappers.
std::optional<Tracked> registrations;

const Tracked* Registrations() {
    return registrations ? &*registrations : &registrations.emplace();
}

template <class PaidSignal>
void HearRevenue(PaidSignal& paid) {
    // The trailing pack takes whatever else a signal passes, so one handler fits signals with and
    // without further arguments.
    paid.Add(Registrations(), [](const Ad_Video& ad, const AdValue& value, auto... /*orientation*/) {
        if (Analytics_Template::i()) Analytics_Template::AdImpresion(ad, value);
    });
}

}  // namespace

void Analytics_Template::AdImpresion(const Ad_Video& ad, const AdValue& args) {
    platform::Get<platform::AnalyticsClient>().LogEvent("paid_ad_impression",
                                                        {{"valuemicros", args.Value},
                                                         {"currency", args.CurrencyCode},
                                                         {"precision", static_cast<int>(args.Precision)},
                                                         {"adunitid", ad.ID},
                                                         {"network", ad.LastMediationClassName()}});
}

void Analytics_Template::CountAd(SingleAnalyticConfig_x AnalyticsSettings::*slot) {
    // The dereference binds tighter than `.*`, so the settings record is reached first and the
    // slot is then picked from it.
    if (i() && i()->Settings) i()->LaunchEvent(*i()->Settings.*slot, {}, true);
}

void Analytics_Template::RegisterMediationAd_Interstitial(Ad_Video_Interstitial& med) {
    med.OnInterstitialOpening.Add(Registrations(), [] { CountAd(&AnalyticsSettings::Interstitial_X); });
    HearRevenue(med.OnInterstitialPaidEvent);
}

void Analytics_Template::RegisterMediationAd_Rewarded(Ad_Video_Rewarded& med) {
    med.OnRewardedUserEarnedReward.Add(Registrations(), [] {
        CountAd(&AnalyticsSettings::Rewarded_X);
        if (i()) i()->RewardedCompleted();
    });
    HearRevenue(med.OnRewardedPaidEvent);
}

void Analytics_Template::RegisterMediationAd_RewardedInterstitial(Ad_Video_RewardedInterstitial& med) {
    // Shares the Rewarded_X slot with rewarded ads, but does not call RewardedCompleted.
    med.OnRewardedInterstitialUserEarnedReward.Add(Registrations(),
                                                   [] { CountAd(&AnalyticsSettings::Rewarded_X); });
    HearRevenue(med.OnRewardedInterstitialPaidEvent);
}

void Analytics_Template::RegisterMediationAd_Banner(Ad_Banner& med) {
    HearRevenue(med.OnBannerPaidEvent);
}

void Analytics_Template::RegisterMediationAd_AppOpen(Ad_Video_AppOpen& med) {
    HearRevenue(med.OnAppOpenPaidEvent);
}

void Analytics_Template::UnRegisterFromAds() {
    // The next registration makes a new owner through Registrations, so wrappers can be registered
    // again afterwards.
    registrations.reset();
}

}  // namespace game
