#pragma once

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/DateTime.h"

namespace game {

/// The game's ads manager: it paces the interstitials, keeps the next ads loaded, and shows the app-open ad
/// of the start.
class AdManager : public ZorvanAds::Internal::AdManager_Template {
public:
    enum class CheckTimeResult { Shown, NotLoaded, NotInTime, NoAds, InstanceNull, NotShownAfterLoad };

    static constexpr const char* STATIC_INTERSTITIAL_adsCheck = "StaticInterstitial";
    static constexpr const char* VIDEO_INTERSTITIAL_adsCheck = "Video";
    static constexpr const char* INIT_APPOPEN_UNIT_ID = "InitialAppOpen";

    // Pacing. A move between two places forms a key of the remote pacing table, as "GAMEPLAY_SETTINGS".
    // Each check answers true only when it has asked an interstitial to show.

    static constexpr const char* INTCHECK_SPLASH = "SPLASH";
    static constexpr const char* INTCHECK_GAMEPLAY = "GAMEPLAY";
    static constexpr const char* INTCHECK_SETTINGS = "SETTINGS";
    static constexpr const char* INTCHECK_BG_SELECTOR = "BACKGROUNDS";
    static constexpr const char* INTCHECK_PAUSE = "PAUSE";
    static constexpr const char* INTCHECK_HINT = "HINT";
    static constexpr const char* INTCHECK_HOME = "HOME";
    static constexpr const char* INTCHECK_CALENDAR = "CALENDAR";
    static constexpr const char* INTCHECK_STATISTICS = "STATISTICS";
    static constexpr const char* INTCHECK_SENDGAME = "SENDGAME";
    static constexpr const char* INTCHECK_TOURNAMENTS = "TOURNAMENTS";
    static constexpr const char* INTCHECK_CAMINO = "CAMINO";
    static constexpr const char* INTCHECK_QUESTS = "QUESTS";
    static constexpr const char* INTCHECK_BADGES = "BADGES";
    /// Stands for any place.
    static constexpr const char* INTCHECK_ALL_SUFFIX = "ALL";

    static inline std::string CURRENT_SCENE = INTCHECK_SPLASH, LAST_SCENE = INTCHECK_SPLASH;
    /// The end of the cool-down between two interstitials.
    static inline DateTime InterstitialTime;

    /// Records the move to `newScene`, and checks it.
    static bool IntCheck_SetScene(std::string newScene, bool ShowInterstitial = true);
    static bool SetIntCheckToLastScene() { return IntCheck_SetScene(LAST_SCENE, true); }
    /// These three leave the recorded places as they are.
    static bool IntCheck_CustomCheck(const std::string& lastScene, const std::string& newScene,
                                     bool ShowInterstitial = true);
    static bool IntCheck_ReCheck(bool ShowInterstitial);
    static bool IntCheck_PreCheck(const std::string& newScene, bool ShowInterstitial);
    static void SetForceLastScene(std::string scene) { LAST_SCENE = std::move(scene); }

    /// Shows the interstitial when it is loaded and the cool-down is over; otherwise starts its load.
    CheckTimeResult LaunchInterstitial_CheckTime(bool isVideo, const std::string& key, bool ShowAfterLoad);
    void SetUp_AdsCheck();

    // Preload.

    /// Interstitials are preloaded on the clock tick, and once when the preload starts.
    static constexpr bool PRELOAD_INTERSTITIAL = true, PRELOAD_INIT_INTERSTITIAL = true;
    static constexpr bool PRELOAD_REWARDED = true;
    /// App-open ads and rewarded interstitials are not preloaded, and their aliases are not read.
    static constexpr bool PRELOAD_APP_OPEN = false, PRELOAD_REWARDEDINTERSTITIAL = false;
    static constexpr const char* STATIC_INTERSTITIAL_preload = "StaticInterstitial";
    static constexpr const char* VIDEO_INTERSTITIAL_preload = "Video";

    /// The least number of seconds between two checks.
    static inline int Preload_Interstitial_Frecuency = 5;
    /// Interstitials are loaded from this many seconds before the cool-down ends.
    static inline int Preload_Interstitial_Margin = 20;
    /// The rewarded ads that are kept loaded.
    static inline std::vector<std::string> PRELOAD_REWARDED_ALIAS{"default"};
    static inline std::vector<std::string> PRELOAD_APP_OPEN_ALIAS{"default"},
        PRELOAD_REWARDEDINTERSTITIAL_ALIAS{"default"};

    /// The preload begins once the remote configuration has had its first update.
    void SetUp_Preload();

    // The app-open ad of the start.

    /// Whether it is due in this run.
    static bool HasInitialAppOpen();
    /// The consent question has not been asked in this run.
    static bool ShowInitAppOpen();
    /// The won levels from which it is due.
    static int THRLVL_INITIAL_APPOPEN();
    static void Load_Initial_AppOpen(const Action& FinalizeInitialization = {});
    /// Shows it when it is due, waiting a few seconds for a running load. `After` is always called: at once
    /// when there is no such ad, else when it has closed or been given up.
    static void Show_Initial_AppOpen(Action After);

protected:
    bool No_Ads_Profile() const override;
    ZorvanGDPR::GDPRAnswerEnum GDPR_Profile() const override;
    void SetGDPR_Profile(ZorvanGDPR::GDPRAnswerEnum answer) override;
    void InfoToTheUser(const std::string& info) override;
    void SendErrorToUser(Ads_Error_Code code) override;
    void InitializeMediations(bool consent) override;
    void AfterMediations() override { UpdateAdDateTime(); }

    // The game's manager takes no requests to wait.
    void OnEnable() override {}
    void OnDisable() override {}

private:
    /// The key under which the pacing table holds a move, if it does.
    static std::optional<std::string> FindCheckKey(const std::string& lastScene, const std::string& newScene);
    static ZorvanAds::Ad_Video_Interstitial* decideInterstitialInstance(bool isVideo);
    static std::chrono::seconds TIME_WITHOUT_AD();
    void UpdateAdDateTime();

    static ZorvanAds::Ad_Video_Interstitial* decideInterstitialInstance_preload(bool isVideo);
    Routine StartPreload();
    void UpdatePreadAdDateTime();
    void PreloadUpdate(DateTime now);
    void DoPreload_Interstitial(DateTime now);
    void PreloadRewardeds(ZorvanAds::Ad_Video_Rewarded& wrapper);

    static Routine _waitForInitialAppOpen(float timeout, Ref<ZorvanAds::Ad_Video_AppOpen> wrapper,
                                          Action after);

    /// The end of the preload's period, which begins at each reset of the timers.
    static inline DateTime InterstitialTime_preload;
    DateTime Preload_LastPreloadCheck;
    std::vector<Ref<ZorvanAds::Ad_Video_Rewarded>> preloadedRewardeds_;
};

}  // namespace game
