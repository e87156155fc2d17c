#pragma once

#include <array>

#include "game/Ads/Core/Ad_Video.h"
#include "game/foundation/core/DateTime.h"

namespace game::ZorvanAds {

/// One app-open ad, from the start of its load until it is spent.
struct AppOpenAd_Wrapper : Tracked {
    std::unique_ptr<platform::Ad> Ad;
    bool Loading = true;
    DateTime LoadTime;

    bool IsAdStale() const { return DateTime::UtcNow() - LoadTime > std::chrono::hours(4); }
};

/// An ad for the moment at which the game comes to the front. Such an ad is made for one orientation, so
/// the unit keeps one for portrait and one for landscape, and every operation means the screen's own.
class Ad_Video_AppOpen : public Ad_Video {
public:
    Internal::AdAppOpenHandler OnAppOpenLoaded, OnAppOpenOpening, OnAppOpenRecordImpression, OnAppOpenClosed;
    Internal::AdAppOpenHandler_FailedToLoad OnAppOpenFailedToLoad;
    Internal::AdAppOpenHandler_FailedToShow OnAppOpenFailedToOpen;
    Internal::AdAppOpenHandler_PaidEvent OnAppOpenPaidEvent;

    void Initialize(const Internal::AdConfig_AppOpen& conf, bool hasConsent,
                    Internal::GetNoAds_Handler getNoAds, Internal::ChangeThread_Handler changeThread,
                    Internal::IRecieveAppOpenCallbacks* callbackReciever = nullptr);

    Internal::Ad_Type GetAdType() const override { return Internal::Ad_Type::AppOpenAd; }
    /// Of the ad that is being shown.
    std::string LastMediationClassName() const override;
    bool GetLoaded() const override;
    bool loading() const override;
    /// Drops a stale ad. Without an ad that is ready it shows nothing and raises nothing. It does not ask
    /// whether the removal of ads is bought.
    void Show() override;

private:
    using Receiver = Internal::IRecieveAppOpenCallbacks;

    void LoadTheAd() override;
    bool CheckOrientationAllowed(DeviceOrientation orientation) const;
    /// Null when there is none.
    AppOpenAd_Wrapper* GetWrapper(DeviceOrientation orientation) const;
    void DeleteWrapper(DeviceOrientation orientation);
    platform::AdListener Listener(DeviceOrientation orientation);

    Internal::AdConfig_AppOpen::AdConfig_OrientationEnum AllowedOrientation{};
    DeviceOrientation showingOrientation = DeviceOrientation::Unknown;
    /// Portrait, then landscape.
    std::array<std::unique_ptr<AppOpenAd_Wrapper>, 2> holders_;
    Internal::AdAnnouncer<Ad_Video_AppOpen, Receiver> announce_{*this};
};

}  // namespace game::ZorvanAds
