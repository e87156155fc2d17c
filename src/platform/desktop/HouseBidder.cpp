/*
 * Bids are made up on the spot: the slot's or group's own name comes back as the "bid" parameter.
 * `Broken` throws at the caller before a listener is involved, whereas `Fail` is an ordinary
 * answer to the listener.
 */
#include "platform/desktop/HouseBidder.h"

#include <stdexcept>

#include "platform/desktop/AdThread.h"

namespace platform {
namespace {

class HouseBannerBid : public BannerBid {
public:
    explicit HouseBannerBid(int refreshId) : refreshId_(refreshId) {}

    AdExtras MediationExtras(const std::optional<BidResponse>& response) const override {
        // Without a response the extras hold just the refresh number.
        AdExtras extras = response ? response->RenderingParameters : AdExtras{};
        extras.emplace("refresh", std::to_string(refreshId_));
        return extras;
    }
    /// A house bid holds nothing.
    void DisposeAd() override {}

private:
    int refreshId_;
};

}  // namespace

void HouseBidder::ThrowIfBroken() const {
    if (Broken) throw std::runtime_error("the bidder is out of order");
}

void HouseBidder::Initialize(const std::string& appKey) {
    ThrowIfBroken();
    AppKey = appKey;
}

void HouseBidder::AddSlotGroup(const std::string& name, std::vector<BidSlot> slots) {
    ThrowIfBroken();
    SlotGroups[name] = std::move(slots);
}

std::unique_ptr<BannerBid> HouseBidder::BidForBanner(const std::string& slotGroup, BidListener listener) {
    // Comes first, so that a throw leaves the refresh count as it was. The first banner bid gets
    // number 1.
    Bid(slotGroup, std::move(listener));
    return std::make_unique<HouseBannerBid>(++refreshes_);
}

void HouseBidder::BidForInterstitial(const std::string& slotId, BidListener listener) {
    Bid(slotId, std::move(listener));
}

void HouseBidder::Bid(const std::string& place, BidListener listener) const {
    ThrowIfBroken();
    // `Fail` is copied at the time of asking, so changing it later does not alter a pending
    // answer, and the answer needs nothing from the bidder itself.
    ReportFromAdThread(
        [place, listener = std::move(listener), fail = Fail] {
            fail ? listener.Failed("no bid") : listener.Succeeded({{{"bid", place}}});
        },
        Delay);
}

}  // namespace platform
