/*
 * Wraps each part of the ads in a module that AdModulesManager can start. A format module loads
 * its settings, hands them to the manager's set-up function and only then reports that it is done.
 * An extra module calls one start function on the manager and reports at once, even if what it
 * started goes on running. AttachToInitialization creates one module of each kind and registers it
 * under its name.
 */
#include "game/Ads/Modules/AdModules.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/AdModulesManager.h"
#include "game/Ads/Core/AdSettings.h"

namespace game::ZorvanAds::Modules {
namespace {

using namespace Internal;

/// Loads a format's units and has the manager register them.
template <class Settings, void (*SetUp)(bool hasConsent, Settings*)>
class FormatModule : public AdModule {
public:
    // Only the pointer is kept, so the name has to outlive the module; the string literals passed
    // below do.
    explicit FormatModule(const char* name) : name_(name) {}

    AdModuleLink Link() const override { return {name_, true, AdModuleType::AdFormat}; }
    void Initialize(const AdModuleInitParameters& parameters) override {
        // The parameters are captured by value, because the settings may arrive after Initialize
        // has returned and its reference is no longer valid.
        parameters.SettingsLoader.Load<Settings>(Settings::pathFromResources, [parameters](auto settings) {
            SetUp(parameters.hasConsent, settings.get());
            // Called after SetUp, so that whoever waits for this module finds the units
            // registered.
            Call(parameters.Callback);
        });
    }

private:
    const char* name_;
};

using BannerModule = FormatModule<AdSettings_Banner, &AdManager::SetUp_Banner>;
using InterstitialModule = FormatModule<AdSettings_Interstitial, &AdManager::SetUp_Interstitials>;
using RewardedsModule = FormatModule<AdSettings_Rewarded, &AdManager::SetUp_Rewardeds>;
using RewardedInterstitialModule =
    FormatModule<AdSettings_RewardedInterstitial, &AdManager::SetUp_RewardedInterstitials>;
using AppOpenModule = FormatModule<AdSettings_AppOpen, &AdManager::SetUp_AppOpen>;

/// Starts something that uses the formats, and is done at once.
class ExtraModule : public AdModule {
public:
    explicit ExtraModule(const char* name) : name_(name) {}

    AdModuleLink Link() const override { return {name_, true, AdModuleType::Extras1}; }
    void Initialize(const AdModuleInitParameters& parameters) override {
        // The manager is dereferenced without a test, so ManagerInstance must be set before an
        // extra module is initialized.
        Start(*parameters.ManagerInstance);
        Call(parameters.Callback);
    }

private:
    virtual void Start(AdManager& manager) = 0;

    const char* name_;
};

struct AdsCheckModule : ExtraModule {
    using ExtraModule::ExtraModule;
    void Start(AdManager& manager) override { manager.SetUp_AdsCheck(); }
};

struct PreloadAdsModule : ExtraModule {
    using ExtraModule::ExtraModule;
    // SetUp_Preload only starts a routine, so this module is done while the preload still waits
    // for the remote configuration.
    void Start(AdManager& manager) override { manager.SetUp_Preload(); }
};

struct InitialAppOpenModule : ExtraModule {
    using ExtraModule::ExtraModule;
    // Goes through the static method, which looks for the manager itself and loads nothing if the
    // ad is not due.
    void Start(AdManager&) override { AdManager::Load_Initial_AppOpen(); }
};

template <class Module>
void Attach(const char* name) {
    AdModulesManager::AttachInitialization(std::make_shared<Module>(name));
}

}  // namespace

void AttachToInitialization() {
    Attach<BannerModule>("Banner");
    Attach<InterstitialModule>("Interstitial");
    Attach<RewardedsModule>("Rewardeds");
    Attach<RewardedInterstitialModule>("RewardedInterstitials");
    Attach<AppOpenModule>("AppOpenAds");
    Attach<AdsCheckModule>("AdsCheck");
    Attach<PreloadAdsModule>("PreloadAds");
    Attach<InitialAppOpenModule>("InitialAppOpen");
}

}  // namespace game::ZorvanAds::Modules
