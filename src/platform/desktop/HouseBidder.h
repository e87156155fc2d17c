#pragma once

#include "platform/BiddingPartner.h"
#include "platform/desktop/Faults.h"

namespace platform {

/// A header-bidding partner that bids for every slot. With `Fail` it makes no bid.
class HouseBidder : public BiddingPartner, public Faults {
public:
    /// Starting it, adding slots and asking for a bid throw.
    bool Broken = false;

    // What it was told.
    std::string AppKey;
    bool GeoLocation = true;
    std::optional<ConsentStatus> Consent;
    std::map<std::string, std::vector<BidSlot>> SlotGroups;

    void Initialize(const std::string& appKey) override;
    void UseGeoLocation(bool use) override { GeoLocation = use; }
    void SetConsent(ConsentFlavour, ConsentStatus status) override { Consent = status; }
    void SetAdNetwork(Network) override {}

    void AddSlotGroup(const std::string& name, std::vector<BidSlot> slots) override;
    std::unique_ptr<BannerBid> BidForBanner(const std::string& slotGroup, BidListener listener) override;
    void BidForInterstitial(const std::string& slotId, BidListener listener) override;

private:
    void ThrowIfBroken() const;
    void Bid(const std::string& place, BidListener listener) const;

    int refreshes_ = 0;
};

}  // namespace platform
