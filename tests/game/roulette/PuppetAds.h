/*
 * Stands between the game and the ad service that was already provided. Its rewarded ads do
 * nothing by themselves: a test sets Ready and calls Report to play the service's part, and Shows
 * counts the ads that the game put on screen. Install puts it in place, and Watch takes one ad
 * from the offer's button to its close.
 */
#pragma once

#include "app/Driver.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/AdSettings.h"
#include "platform/AdService.h"

namespace test {

/// An ad service whose rewarded ad reports what the test says, in the frame that the test chooses. The other
/// formats are left to the service that it replaces.
class PuppetAds : public platform::AdService {
public:
    // Belongs to the rewarded ad made last, since each new one overwrites it.
    platform::AdListener Report;
    bool Ready = false;
    int Shows = 0;

    /// Puts itself behind the rewarded unit "default", making an ads manager if there is none.
    static std::shared_ptr<PuppetAds> Install() {
        using game::AdManager;
        // Has to be made before Provide is called: real_ takes the service provided at that
        // moment, and the other formats are passed on to it.
        const auto ads = std::make_shared<PuppetAds>();
        platform::Provide<platform::AdService>(ads);
        if (!AdManager::i()) engine::Scenes::PersistentRoot().AddChild("Ads").Add<AdManager>();
        AdManager::Initialized = true;
        game::ZorvanAds::Internal::AdSettings_Rewarded units{
            {{.Alias = "default",
              .AdUnitID_Android = "house-ads/1",
              .Real_AdUnitID = "house-ads/1",
              .AdType = game::ZorvanAds::Internal::Ad_Type::Rewarded,
              .NoAdsDependant = false}}};
        AdManager::SetUp_Rewardeds(true, &units);
        return ads;
    }

    /// Presses the offer's button, and plays the ad that this asks for to its end.
    void Watch(app::Driver& game) {
        // Expects Ready to be false. An ad shown by the tap itself would already be counted in
        // before, and the wait for a higher count would run out after 1 second.
        game.Tap("WatchAd");
        const int before = Shows;
        // Set before Loaded, so that a listener asking IsLoaded during that call gets true.
        Ready = true;
        Report.Loaded();
        game.WaitUntil([&] { return Shows > before; }, 1, "the ad");
        Report.EarnedReward({});
        Report.Closed();
    }

    std::unique_ptr<platform::Ad> NewFullScreenAd(platform::AdFormat format, const std::string& unitId,
                                                  platform::AdListener listener) override {
        if (format != platform::AdFormat::Rewarded) return real_->NewFullScreenAd(format, unitId, listener);
        Report = std::move(listener);
        return std::make_unique<Puppet>(*this);
    }
    void Start(std::function<void()> done) override { real_->Start(done); }
    void SetRequestConfiguration(const platform::AdRequestConfiguration&) override {}
    platform::MediationAdapter& Adapter(int number) override { return real_->Adapter(number); }
    std::unique_ptr<platform::BannerView> NewBanner(const std::string& unitId, platform::AdSize size,
                                                    platform::AdPosition position,
                                                    platform::AdListener listener) override {
        return real_->NewBanner(unitId, size, position, listener);
    }
    std::unique_ptr<platform::Ad> NewAppOpenAd(const std::string& unitId,
                                               engine::DeviceOrientation orientation,
                                               platform::AdListener listener) override {
        return real_->NewAppOpenAd(unitId, orientation, listener);
    }

private:
    struct Puppet : platform::Ad {
        explicit Puppet(PuppetAds& owner) : Owner(owner) {}
        void Load(const platform::AdRequest&) override {}
        bool IsLoaded() const override { return Owner.Ready; }
        // Adds 1 if an ad was ready and 0 if not, and uses the ad up in the same step: another
        // counted Show needs Ready set again.
        void Show() override { Owner.Shows += std::exchange(Owner.Ready, false); }
        std::string AdapterClassName() const override { return {}; }

        // A plain reference, so the service must outlive the ads it has made.
        PuppetAds& Owner;
    };

    std::shared_ptr<platform::AdService> real_ = platform::provided<platform::AdService>;
};

}  // namespace test
