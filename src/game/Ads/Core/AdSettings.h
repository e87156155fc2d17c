#pragma once

#include "game/Ads/Core/AdEnums.h"
#include "game/foundation/core/IntVector.h"
#include "platform/AdService.h"

namespace game::ZorvanAds::Internal {

struct AdSettings {
    std::string appId, appId_ios;
    /// The key with which the header-bidding partner is started.
    std::string AmazonAppID_Android;
    std::string AmazonAppID_IOS;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, appId, appId_ios, AmazonAppID_Android, AmazonAppID_IOS); }
};

/// One ad unit. The manager fills in `AdType` and the "Real" ids when it registers the unit.
struct AdConfig {
    std::string Alias = "New Alias";
    std::string AdUnitID_Android = "Add your UnirtID here";
    std::string AdUnitID_IOS;
    std::string Real_AdUnitID;
    Ad_Type AdType = Ad_Type::Undefined;
    /// The unit is suppressed once the removal of ads is bought.
    bool NoAdsDependant = true;
    /// The header-bidding slot; a banner's is 320 x 50. Without one no bid is asked for.
    std::string Real_Amazon_UUID, Amazon_UUID_Android, Amazon_UUID_IOS;
    /// A banner's 728 x 90 slot.
    std::string Real_Amazon_UUID_728, Amazon_UUID_Android_728, Amazon_UUID_IOS_728;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, Alias, AdUnitID_Android, AdUnitID_IOS, Real_AdUnitID, AdType, NoAdsDependant,
                      Real_Amazon_UUID, Amazon_UUID_Android, Amazon_UUID_IOS, Real_Amazon_UUID_728,
                      Amazon_UUID_Android_728, Amazon_UUID_IOS_728);
    }
};

struct AdConfig_Banner : AdConfig {
    BannerType BannerSize = BannerType::PortraitAdaptative;
    platform::AdPosition BannerPosition = platform::AdPosition::Bottom;
    /// With X above 0 it takes the place of the adaptive size.
    IntVector CustomSize{-1, 50};

    void Fields(Archive& ar) {
        AdConfig::Fields(ar);
        RECORD_FIELDS(ar, BannerSize, BannerPosition, CustomSize);
    }
};

struct AdConfig_AppOpen : AdConfig {
    enum class AdConfig_OrientationEnum { Portrait, Landscape, Both };

    AdConfig_OrientationEnum AllowedOrientations = AdConfig_OrientationEnum::Both;

    void Fields(Archive& ar) {
        AdConfig::Fields(ar);
        RECORD_FIELDS(ar, AllowedOrientations);
    }
};

// The units of each format. Only the first of a list can become the format's default.

struct AdSettings_Banner {
    static constexpr const char* pathFromResources = "BannerConfigs";
    std::vector<AdConfig_Banner> BannerConfigs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, BannerConfigs); }
};

struct AdSettings_Interstitial {
    static constexpr const char* pathFromResources = "InterstitialConfigs";
    std::vector<AdConfig> InterstitialConfigs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, InterstitialConfigs); }
};

struct AdSettings_Rewarded {
    static constexpr const char* pathFromResources = "RewardedsConfigs";
    std::vector<AdConfig> RewardedConfigs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, RewardedConfigs); }
};

struct AdSettings_RewardedInterstitial {
    static constexpr const char* pathFromResources = "RewardedInterstitialConfigs";
    std::vector<AdConfig> RewardedInterstitialConfigs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, RewardedInterstitialConfigs); }
};

struct AdSettings_AppOpen {
    static constexpr const char* pathFromResources = "AppOpenConfigs";
    std::vector<AdConfig_AppOpen> AppOpenConfigs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, AppOpenConfigs); }
};

}  // namespace game::ZorvanAds::Internal
