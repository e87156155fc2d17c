#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Screen.h"
#include "platform/AdReports.h"
#include "platform/Services.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    /// All but `Fixed` span the screen's width, and are as high as suits the orientation that they name.
    enum class Kind { Fixed, CurrentOrientation, Portrait, Landscape };

    Kind Type = Kind::Fixed;
    /// Of a fixed size, in density-independent units.
    int Width = 0, Height = 0;
};

using AdExtras = std::map<std::string, std::string>;

struct AdRequest {
    AdExtras Extras;
    /// What a bid of the header-bidding partner adds.
    AdExtras MediationExtras;
};

/// Empty: the service's defaults.
struct AdRequestConfiguration {};

/// What an ad reports, later and on a thread of the service. Any member may be empty.
struct AdListener {
    std::function<void()> Loaded{};
    std::function<void(AdError)> FailedToLoad{};
    std::function<void(AdError)> FailedToShow{};
    std::function<void()> Opening{};
    std::function<void()> Impression{};
    std::function<void(AdValue)> Paid{};
    /// Comes before `Closed`.
    std::function<void(AdReward)> EarnedReward{};
    std::function<void()> Closed{};
};

/// One ad of a unit. Destroying it takes it off the screen; reports that are on their way still arrive.
class Ad {
public:
    virtual ~Ad() = default;

    /// Ends in `Loaded` or `FailedToLoad`.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// A full-screen ad is spent by this until it is loaded again, and ends in `Closed` or `FailedToShow`.
    virtual void Show() = 0;
    /// Of the mediation adapter that served the last load; empty before one has.
    virtual std::string AdapterClassName() const = 0;
};

/// A strip above the game, hidden at first. After a failed load it tries again by itself. It opens and
/// closes when the player taps it and comes back; hiding it reports nothing.
class BannerView : public Ad {
public:
    virtual void Hide() = 0;
    virtual engine::Vec2 SizeInPixels() const = 0;
};

/// The link to one partner network. Each network wants the consent in a form of its own.
class MediationAdapter {
public:
    virtual ~MediationAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetConsentString(const std::string& consent) = 0;
    virtual void SetEuRulesApply(bool apply) = 0;
    virtual void SetMetadata(const std::string& key, bool value) = 0;
    virtual void UpdateConsent(const AdExtras& table) = 0;
};

/// Serves the ads. It and its ads are called on the main thread only.
class AdService {
public:
    /// Every unit id begins with it.
    static constexpr std::string_view kUnitIdPrefix = "house-ads/";
    static constexpr int kAdapters = 7;

    virtual ~AdService() = default;

    /// `done` is always called, once, on a thread of the service.
    virtual void Start(std::function<void()> done) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    /// `number` is from 1 to `kAdapters`.
    virtual MediationAdapter& Adapter(int number) = 0;

    virtual std::unique_ptr<BannerView> NewBanner(const std::string& unitId, AdSize size, AdPosition position,
                                                  AdListener listener) = 0;
    /// An interstitial, a rewarded ad or a rewarded interstitial.
    virtual std::unique_ptr<Ad> NewFullScreenAd(AdFormat format, const std::string& unitId,
                                                AdListener listener) = 0;
    virtual std::unique_ptr<Ad> NewAppOpenAd(const std::string& unitId, engine::DeviceOrientation orientation,
                                             AdListener listener) = 0;
};

}  // namespace platform
