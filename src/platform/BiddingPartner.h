#pragma once

#include <optional>
#include <vector>

#include "platform/AdService.h"

namespace platform {

struct BidSlot {
    int Width = 0, Height = 0;
    std::string Id;

    bool operator==(const BidSlot&) const = default;
};

struct BidResponse {
    /// For the ads service, as the mediation extras of a request.
    AdExtras RenderingParameters;
};

/// One of the two is called, once, on a thread of the partner.
struct BidListener {
    std::function<void(std::string message)> Failed;
    std::function<void(BidResponse)> Succeeded;
};

/// A smart banner's bid, which the partner refreshes for the ads service until it is destroyed.
class BannerBid {
public:
    virtual ~BannerBid() = default;

    /// For the banner's request: they name this bid's refresh, and carry the response when there is one.
    virtual AdExtras MediationExtras(const std::optional<BidResponse>& response) const = 0;
    /// Lets go of the ad that was bid, once the banner's load has ended.
    virtual void DisposeAd() = 0;
};

/// The header-bidding partner, which bids for a place before the ads service is asked to fill it. Main
/// thread only. Any call may throw a `std::exception`.
class BiddingPartner {
public:
    enum class ConsentFlavour { AdServicePlatform = 1 };
    enum class ConsentStatus { ExplicitYes = 1, ExplicitNo = 2 };
    enum class Network { AdService = 2 };

    virtual ~BiddingPartner() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void UseGeoLocation(bool use) = 0;
    virtual void SetConsent(ConsentFlavour flavour, ConsentStatus status) = 0;
    virtual void SetAdNetwork(Network network) = 0;

    virtual void AddSlotGroup(const std::string& name, std::vector<BidSlot> slots) = 0;
    virtual std::unique_ptr<BannerBid> BidForBanner(const std::string& slotGroup, BidListener listener) = 0;
    virtual void BidForInterstitial(const std::string& slotId, BidListener listener) = 0;
};

}  // namespace platform
