#pragma once

#include <string_view>

namespace game::ZorvanAds {

/// The answer to a load request. Only `Started` has changed anything.
enum class LoadAdResponse {
    NotInialziedError,
    NoAds,
    Loading,
    Loaded,
    /// The format has no default wrapper.
    Error,
    Started,
    Banner_AlreadyExists,
    Showing,
};

constexpr std::string_view NameOf(LoadAdResponse response) {
    constexpr std::string_view kNames[] = {
        "NotInialziedError",    "NoAds",  "Loading", "Loaded", "Error", "Started",
        "Banner_AlreadyExists", "Showing"};
    return kNames[static_cast<int>(response)];
}

namespace Internal {

enum class Ad_Type { Undefined, Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpenAd };

constexpr std::string_view NameOf(Ad_Type type) {
    constexpr std::string_view kNames[] = {
        "Undefined", "Banner", "Interstitial", "Rewarded", "RewardedInterstitial", "AppOpenAd"};
    return kNames[static_cast<int>(type)];
}

enum class BannerType { CurrentOrientationAdaptative, PortraitAdaptative, LandscapeAdaptative };

}  // namespace Internal
}  // namespace game::ZorvanAds
