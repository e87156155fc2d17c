#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/AdService.h"
#include "platform/desktop/Faults.h"
#include "platform/desktop/HouseWords.h"

namespace platform {

class Device;
class OverlayStack;

/// A mediation adapter with no network behind it: it keeps what it is told.
struct HouseAdapter : MediationAdapter {
    bool Initialized = false;
    std::optional<bool> Consent, EuRulesApply;
    std::string ConsentString;
    std::map<std::string, bool> Metadata;
    AdExtras ConsentTable;

    void Initialize() override { Initialized = true; }
    void SetConsent(bool consent) override { Consent = consent; }
    void SetConsentString(const std::string& consent) override { ConsentString = consent; }
    void SetEuRulesApply(bool apply) override { EuRulesApply = apply; }
    void SetMetadata(const std::string& key, bool value) override { Metadata[key] = value; }
    void UpdateConsent(const AdExtras& table) override { ConsentTable = table; }
};

/// An ads service that fills every request with a house card marked as a test ad, in the phone's language.
/// `Delay` slows its loads, and with `Fail`, as offline, they find no ad. Its start always completes.
class HouseAds : public AdService, public Faults {
public:
    struct Request {
        AdFormat Format;
        std::string UnitId;
        AdRequest Content;
    };

    static constexpr float kBannerRetrySeconds = 15;

    float StartDelay = 0;
    /// A loaded full-screen ad is spent without being shown.
    bool FailsToShow = false;

    std::array<HouseAdapter, kAdapters> Adapters;
    /// The latest requests, and the units of the latest full-screen ads that were shown; oldest first.
    std::vector<Request> Requests;
    std::vector<std::string> Shown;

    HouseAds(const Device& device, OverlayStack& overlays) : device_(device), overlays_(overlays) {}

    void Start(std::function<void()> done) override;
    void SetRequestConfiguration(const AdRequestConfiguration&) override {}
    MediationAdapter& Adapter(int number) override { return Adapters.at(number - 1); }

    std::unique_ptr<BannerView> NewBanner(const std::string& unitId, AdSize size, AdPosition position,
                                          AdListener listener) override;
    std::unique_ptr<Ad> NewFullScreenAd(AdFormat format, const std::string& unitId,
                                        AdListener listener) override;
    std::unique_ptr<Ad> NewAppOpenAd(const std::string& unitId, engine::DeviceOrientation orientation,
                                     AdListener listener) override;

private:
    template <class Interface>
    class Unit;
    class Banner;
    class FullScreen;

    const HouseWords& Words() const;

    const Device& device_;
    OverlayStack& overlays_;
};

}  // namespace platform
