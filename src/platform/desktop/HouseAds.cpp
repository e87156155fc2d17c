/*
 * Ads are played without a network: a load is answered after `Delay`, and its result decides
 * whether a strip or a card can go on the overlay stack. The shared base handles loading and
 * reports to the listener, while the banner and the full-screen ad add their own showing. A banner
 * retries by itself and stays loaded; a full-screen ad is used up by one `Show` and must be loaded
 * again.
 */
#include "platform/desktop/HouseAds.h"

#include "platform/Device.h"
#include "platform/desktop/AdThread.h"
#include "platform/desktop/HouseCards.h"
#include "platform/desktop/OverlayStack.h"

namespace platform {
namespace {

using engine::WhileAlive;

// Keeps the latest 200 entries by dropping the oldest before adding. The test is for equality, so
// it relies on the list growing one entry at a time.
template <class T>
void Remember(std::vector<T>& latest, T entry) {
    constexpr std::size_t kKept = 200;
    if (latest.size() == kKept) latest.erase(latest.begin());
    latest.push_back(std::move(entry));
}

}  // namespace

/// The loading that all formats share. An ad may outlive the service, so its destructor leaves that alone.
template <class Interface>
class HouseAds::Unit : public Interface, public engine::Tracked {
public:
    Unit(HouseAds& service, AdFormat format, std::string id, AdListener listener)
        : service_(service), format_(format), id_(std::move(id)), on_(std::move(listener)) {}

    void Load(const AdRequest& request) override {
        Remember(service_.Requests, {format_, id_, request});
        service_.Deliver(WhileAlive(this, [this, request] { EndLoad(request); }));
    }
    bool IsLoaded() const override { return loaded_; }
    std::string AdapterClassName() const override { return adapter_; }

protected:
    virtual void AfterLoad(const AdRequest&) {}

    void CountImpression() const {
        Tell(on_.Impression);
        Tell(on_.Paid, {0, "USD", AdValue::PrecisionType::Precise});
    }

    HouseAds& service_;
    const AdFormat format_;
    const std::string id_;
    const AdListener on_;
    bool loaded_ = false;

private:
    void EndLoad(const AdRequest& request) {
        // Read when the answer is due, not when the load was asked for, so a change of network or
        // of `Fail` during the delay counts.
        const bool online = service_.device_.InternetReachable();
        loaded_ = online && !service_.Fail;
        if (loaded_) {
            // `HouseBidder` puts "bid" into the parameters of its response, so the adapter's name
            // shows whether a bid came along with the request. A failed load leaves the earlier
            // name in place.
            adapter_ = request.MediationExtras.contains("bid") ? "HouseBidder" : "HouseAdapter";
            Tell(on_.Loaded);
        } else {
            Tell(on_.FailedToLoad, {online ? "no fill" : "no network"});
        }
        AfterLoad(request);
    }

    std::string adapter_;
};

/// It leads nowhere, so it never opens or closes.
class HouseAds::Banner : public Unit<BannerView> {
public:
    Banner(HouseAds& service, std::string id, AdSize size, AdPosition position, AdListener listener)
        : Unit(service, AdFormat::Banner, std::move(id), std::move(listener)),
          strip_(std::make_shared<HouseStrip>(size, position, service.Words())) {}
    ~Banner() override { strip_->Close(); }

    void Show() override {
        wanted_ = true;
        Present();
    }
    void Hide() override {
        wanted_ = false;
        strip_->Close();
    }
    engine::Vec2 SizeInPixels() const override { return strip_->SizeInPixels(); }

private:
    void AfterLoad(const AdRequest& request) override {
        if (loaded_) return Present();
        // A `Faults` of its own serves as the timer, apart from the service's `Delay`. With a
        // `Delay` of 2 the next answer thus comes about 15 + 2 = 17 seconds after a failure.
        Faults{.Delay = kBannerRetrySeconds}.Deliver(WhileAlive(this, [this, request] { Load(request); }));
    }

    void Present() {
        // Called from both `Show` and a finished load, so whichever comes last puts the strip up.
        if (!wanted_ || !loaded_) return;
        service_.overlays_.Show(strip_);
        // One impression for the life of the banner, however often it is hidden, shown or loaded
        // again.
        if (!std::exchange(counted_, true)) CountImpression();
    }

    std::shared_ptr<HouseStrip> strip_;
    bool wanted_ = false, counted_ = false;
};

class HouseAds::FullScreen : public Unit<Ad> {
public:
    using Unit::Unit;
    ~FullScreen() override {
        if (card_) card_->Close();
    }

    void Show() override {
        // The ad is spent in the same step as the test, so a second `Show` without a new load
        // fails, as does one after `FailsToShow`.
        if (!std::exchange(loaded_, false)) return Tell(on_.FailedToShow, {"the ad is not loaded"});
        if (service_.FailsToShow) return Tell(on_.FailedToShow, {"the ad could not be shown"});
        // The card gets its own copy of the listener, so its ending does not reach back into the
        // ad. A reward is told before the closing.
        card_ = std::make_shared<HouseCard>(format_, service_.Words(), [on = on_](bool rewarded) {
            if (rewarded) Tell(on.EarnedReward, {"reward", 1});
            Tell(on.Closed);
        });
        service_.overlays_.Show(card_);
        Remember(service_.Shown, id_);
        Tell(on_.Opening);
        CountImpression();
    }

private:
    std::shared_ptr<HouseCard> card_;
};

const HouseWords& HouseAds::Words() const {
    return HouseWords::For(device_.Locale());
}

void HouseAds::Start(std::function<void()> done) {
    // Uses `StartDelay` and does not look at `Fail`, so neither fault of the loads touches the
    // start.
    ReportFromAdThread(std::move(done), StartDelay);
}

std::unique_ptr<BannerView> HouseAds::NewBanner(const std::string& unitId, AdSize size, AdPosition position,
                                                AdListener listener) {
    return std::make_unique<Banner>(*this, unitId, size, position, std::move(listener));
}

std::unique_ptr<Ad> HouseAds::NewFullScreenAd(AdFormat format, const std::string& unitId,
                                              AdListener listener) {
    return std::make_unique<FullScreen>(*this, format, unitId, std::move(listener));
}

// A house card suits either orientation.
std::unique_ptr<Ad> HouseAds::NewAppOpenAd(const std::string& unitId, engine::DeviceOrientation,
                                           AdListener listener) {
    return NewFullScreenAd(AdFormat::AppOpen, unitId, std::move(listener));
}

}  // namespace platform
