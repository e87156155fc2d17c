#pragma once

#include "game/Ads/Core/Ad_Video.h"
#include "platform/BiddingPartner.h"

namespace game::ZorvanAds {

/// A banner unit, with at most one view. A view stays when its load fails, and then counts as loaded.
class Ad_Banner : public Ad_Video {
public:
    /// In pixels.
    static constexpr float kHeightWithoutView = 90;

    Internal::AdBannerHandler OnBannerLoaded, OnBannerOpening, OnBannerClosed;
    Internal::AdBannerHandler_FailedToLoad OnBannerFailedToLoaded;
    Internal::AdBannerHandler_PaidEvent OnBannerPaidEvent;

    void Initialize(const Internal::AdConfig_Banner& conf, bool hasConsent,
                    Internal::GetNoAds_Handler getNoAds, Internal::ChangeThread_Handler changeThread,
                    Internal::IRecieveBannerCallbacks* callbackReciever = nullptr);

    Internal::Ad_Type GetAdType() const override { return Internal::Ad_Type::Banner; }
    std::string LastMediationClassName() const override;
    bool GetLoaded() const override { return Exists(); }
    bool Exists() const { return banner != nullptr; }
    bool Shown() const { return _Banner_Shown; }
    /// In pixels.
    float Banner_Height() const;
    float Banner_Width() const;
    platform::AdSize GetBannerAdSize() const;

    /// Without a view it loads one first.
    void Show() override;
    /// Also takes back a show that waits for the load.
    void Hide();
    void Banner_Destroy();

private:
    using Receiver = Internal::IRecieveBannerCallbacks;

    /// Reports about a view end with it.
    struct View : Tracked {
        std::unique_ptr<platform::BannerView> Ad;
    };

    /// With partner slots it asks for a bid first; without, it also shows the banner at once.
    void LoadTheAd() override;
    void RegisterSlotGroup() const;
    bool RequestBid();
    void LoadAfterBid(const std::optional<platform::BidResponse>& response);
    void ShowView();
    void EndLoad(bool loaded);
    platform::AdListener Listener();

    Internal::BannerType BannerSize{};
    platform::AdPosition BannerPosition{};
    IntVector CustomAdSize;
    std::string AmazonID, AmazonID_728;
    std::unique_ptr<View> banner;
    std::unique_ptr<platform::BannerBid> amazonBanner;
    bool _Banner_Shown = false;
    Internal::AdAnnouncer<Ad_Banner, Receiver> announce_{*this};
};

}  // namespace game::ZorvanAds
