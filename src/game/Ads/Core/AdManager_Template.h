#pragma once

#include <atomic>

#include "game/Ads/Core/AdEnums.h"
#include "game/Ads/Core/AdHandlers.h"
#include "game/Ads/Core/GDPRAnswerEnum.h"
#include "game/foundation/core/Singleton.h"

namespace game {
class AdManager;
class SettingsRecordLoader;
struct GEvent_Ad_WaitFor;
}  // namespace game

namespace game::ZorvanAds {

struct AdModulesSettings;

enum class Ads_Error_Code { NoInternet };

namespace Internal {

struct AdConfig;
struct AdSettings;
struct AdSettings_AppOpen;
struct AdSettings_Banner;
struct AdSettings_Interstitial;
struct AdSettings_Rewarded;
struct AdSettings_RewardedInterstitial;

/// Starts the ads service and the ad modules, keeps the wrappers of each format, and brings the service's
/// reports to the main thread. Every class-level operation is safe without a manager or a wrapper: a load
/// then answers `Error`, a query false, and a show does nothing.
class AdManager_Template : public Component, private Instance<AdManager_Template> {
public:
    using GenericHandler = Signal<>;
    using Ads_Error_Code = ZorvanAds::Ads_Error_Code;

    static constexpr const char* prefsPathFromResources = "AdSettings";

    /// The ads service has started. After an offline start the plug-in is done long before.
    static inline bool Initialized = false;
    /// A full-screen ad holds the screen, so losing the focus is not the player's doing. A wrapper may set it
    /// on a thread of the ads service.
    static inline std::atomic<bool> MinimizedForAd = false;
    /// The player has just seen an ad, or left the game: the waits between ads begin anew.
    static inline GenericHandler AdTimersShouldReset;
    static inline GenericHandler OnAppUnpaused;

    static AdManager* i();
    static AdManager* instance() { return i(); }

    /// `callback` is called when the modules have started, or at once when a record is missing.
    void Initialize(std::shared_ptr<AdSettings> mySettings, std::shared_ptr<AdModulesSettings> modules,
                    Action callback, const SettingsRecordLoader& loader);

    /// Whether the player has bought the removal of ads; false without a manager.
    static bool GetNoAds();
    static bool NoAds() { return GetNoAds(); }
    static void FireTimersReset() { AdTimersShouldReset.Raise(); }
    static void SendInfoToUser(const std::string& info);
    static void SendErrortoUser(Ads_Error_Code code);
    /// Runs `action` on the main thread in the manager's update, in the order of queueing. An action that
    /// the main thread queues while the queue is being run runs in the same update; one from another thread
    /// then waits for the next. The one operation that any thread may call.
    static void Enqueue(Action action);
    /// Reports an id that is not one of the ads service's.
    static bool checkUnitID(const AdConfig& conf);
    static bool checkUnitID(const std::string& id, Ad_Type type, const std::string& alias);

    // Each set-up builds a format's registry; `settings` may be null. A look-up logs an error and answers
    // null for an unknown alias. The other operations drive the format's default wrapper, and the events
    // carry those of all its wrappers.

    static void SetUp_Banner(bool hasConsent, AdSettings_Banner* settings);
    static Ad_Banner* GetBanner(const std::string& Alias);
    static LoadAdResponse Banner_LoadAd(bool ShowAfterLoad);
    static bool Banner_isLoaded();
    static bool Banner_isLoading();
    /// Unless forced, it does nothing in the menu and the loading scene.
    static void Banner_Show(bool force = false);
    /// Also takes back a show that waits for the banner's load.
    static void Banner_Hide();
    static bool Banner_Exists();
    static bool Banner_Shown();
    /// In pixels; 90 and 0 without a banner view.
    static float Banner_Height();
    static float Banner_Width();
    static inline AdBannerHandler OnBannerLoaded, OnBannerOpening, OnBannerClosed;
    static inline AdBannerHandler_FailedToLoad OnBannerFailedToLoad;
    static inline AdBannerHandler_PaidEvent OnBannerPaidEvent;

    static void SetUp_Interstitials(bool hasConsent, AdSettings_Interstitial* settings);
    static Ad_Video_Interstitial* GetInterstitial(const std::string& Alias);
    static LoadAdResponse Interstitial_LoadAd(bool PlayAfterLoad);
    static bool Interstitial_isLoaded();
    static bool Interstitial_isLoading();
    static void Interstitial_Show();
    /// A show ends in either `OnInterstitialClosed` or `OnInterstitialFailedToShow`.
    static inline AdInterstitialHandler OnInterstitialLoaded, OnInterstitialOpening, OnInterstitialClosed,
        OnInterstitialAdDidRecordImpression;
    static inline AdInterstitialHandler_FailedToLoad OnInterstitialFailedToLoad;
    static inline AdInterstitialHandler_FailedToShow OnInterstitialFailedToShow;
    static inline AdInterstitialHandler_PaidEvent OnInterstitialPaidEvent;

    static void SetUp_Rewardeds(bool hasConsent, AdSettings_Rewarded* settings);
    static Ad_Video_Rewarded* GetRewarded(const std::string& Alias);
    /// Null, without an error, when there is none.
    static Ad_Video_Rewarded* GetDefaultRewarded();
    static LoadAdResponse Rewarded_LoadAd(bool PlayAfterLoad);
    static bool Rewarded_isLoaded();
    static bool Rewarded_isLoading();
    static void Rewarded_Show();
    static inline AdRewardedHandler OnRewardedLoaded, OnRewardedOpening, OnRewardedAdDidRecordImpression,
        OnRewardedClosed, OnRewardedStartedLoading, OnRewardedStoppedLoading;
    static inline AdRewardedHandler_FailedToLoad OnRewardedFailedToLoad;
    static inline AdRewardedHandler_FailedToShow OnRewardedFailedToShow;
    static inline AdRewardedHandler_EarnedReward OnRewardedUserEarnedReward;
    static inline AdRewardedHandler_PaidEvent OnRewardedPaidEvent;

    static void SetUp_RewardedInterstitials(bool hasConsent, AdSettings_RewardedInterstitial* settings);
    static Ad_Video_RewardedInterstitial* GetRewardedInterstitial(const std::string& Alias);
    static LoadAdResponse RewardedInterstitial_LoadAd(bool PlayAfterLoad);
    static bool RewardedInterstitial_isLoaded();
    static bool RewardedInterstitial_isLoading();
    static void RewardedInterstitial_Show();
    static inline AdRewardedInterstitialHandler OnRewardedInterstitialLoaded, OnRewardedInterstitialOpening,
        OnRewardedInterstitialAdDidRecordImpression, OnRewardedInterstitialClosed,
        OnRewardedInterstitialStartedLoading, OnRewardedInterstitialStoppedLoading;
    static inline AdRewardedInterstitialHandler_FailedToLoad OnRewardedInterstitialFailedToLoad;
    static inline AdRewardedInterstitialHandler_FailedToShow OnRewardedInterstitialFailedToShow;
    static inline AdRewardedInterstitialHandler_EarnedReward OnRewardedInterstitialUserEarnedReward;
    static inline AdRewardedInterstitialHandler_PaidEvent OnRewardedInterstitialPaidEvent;

    static void SetUp_AppOpen(bool hasConsent, AdSettings_AppOpen* settings);
    static Ad_Video_AppOpen* GetAppOpen(const std::string& Alias);
    static LoadAdResponse AppOpen_LoadAd(bool PlayAfterLoad);
    static bool AppOpen_isLoaded();
    static bool AppOpen_isLoading();
    static void AppOpen_Show();
    static inline AdAppOpenHandler OnAppOpenLoaded, OnAppOpenOpening, OnAppOpenRecordImpression,
        OnAppOpenClosed;
    static inline AdAppOpenHandler_FailedToLoad OnAppOpenFailToLoad;
    static inline AdAppOpenHandler_FailedToShow OnAppOpenFailedToShow;
    static inline AdAppOpenHandler_PaidEvent OnAppOpenPaidEvent;

protected:
    virtual bool No_Ads_Profile() const = 0;
    virtual ZorvanGDPR::GDPRAnswerEnum GDPR_Profile() const = 0;
    virtual void SetGDPR_Profile(ZorvanGDPR::GDPRAnswerEnum answer) = 0;
    virtual void InfoToTheUser(const std::string& info) = 0;
    virtual void SendErrorToUser(Ads_Error_Code code) = 0;
    /// Starts the header-bidding partner. A failure is reported, and the start goes on.
    virtual void AmazonSetUp(bool consent);
    virtual void InitializeMediations(bool consent) = 0;
    /// Runs just before the modules start.
    virtual void AfterMediations() = 0;

    void OnCreate() override { ClaimForTheRun(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

private:
    friend class Instance<AdManager_Template>;

    void StartService(Action then);
    Routine OfflineInitialization();
    void WaitFor_Listener(const GEvent_Ad_WaitFor& event);

    std::shared_ptr<AdSettings> adSettings;
};

}  // namespace Internal
}  // namespace game::ZorvanAds
