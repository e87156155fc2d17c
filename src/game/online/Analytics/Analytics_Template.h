#pragma once

#include "game/Ads/Core/AdHandlers.h"
#include "game/foundation/core/Profile_Template.h"
#include "game/foundation/core/Singleton.h"
#include "game/online/Analytics/AnalyticsSettings.h"
#include "platform/AnalyticsClient.h"

namespace game {

namespace ZorvanAds {
class Ad_Video;
}

struct EventDetails;
struct GEvent_GF_PlayerGoesIntoNewSession;
struct GEvent_GF_SceneChange;

/// Sends events to the analytics service, named as the slots of its settings record say, and hears the flow
/// and the ads. All but screen views and ad revenue pass the service gate.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
public:
    static constexpr const char* prefsPathFromResources = "AnalyticsSettings";

    /// With the name and the slot of every slot event that has been handed to the gate.
    static inline Signal<const std::string&, const SingleAnalyticConfig&> OnEventLaunched;

    /// Null until `Initialize`, and when the record is missing.
    std::shared_ptr<AnalyticsSettings> Settings;

    /// Starts listening, unless the record is missing.
    virtual void Initialize(std::shared_ptr<AnalyticsSettings> mySettings);
    /// The player's counters; null while there is no player.
    virtual SerializedAmountOfAnalyticDictionary* CountDictionary() = 0;
    /// The selected language's code, such as "EN".
    static std::string lang();

    void LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount = {},
                     const std::string& extraText = {});
    /// Counts the event, and with `UseCounter` sends the count. Otherwise an amount replaces the count.
    void LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                     const std::string& extraText = {});
    void LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                     std::optional<int> amountToGroupBy, bool swapSpecialGrouping);
    /// Sends the slot with the lowest range that covers the amount; with `launchMultiple`, all that cover it.
    void LaunchEvent_MultipleAsOnce_Constained(int amount, const std::string& extraText, bool launchMultiple,
                                               std::vector<SingleAnalyticConfig*> _configs);
    /// An event with a fixed name.
    static void LaunchAnalytic(const std::string& s,
                               std::optional<platform::AnalyticsParameter> parameter1 = {});

    /// The game scene is named with the language and the session's level, as in "EN_Game_0012".
    virtual void SetScene(const std::string& SceneName, const std::string& ClassName);
    virtual void SetScene_ID(const std::string& SceneName, int level_id, const std::string& ClassName);
    static void SetCurrentScene(const std::string& screenName, const std::string& className);

    /// The revenue of one showing of an ad.
    static void AdImpresion(const ZorvanAds::Ad_Video& ad, const platform::AdValue& args);
    /// A wrapper may be registered before the component exists; its events are dropped until then.
    static void RegisterMediationAd_Interstitial(ZorvanAds::Ad_Video_Interstitial& med);
    static void RegisterMediationAd_Rewarded(ZorvanAds::Ad_Video_Rewarded& med);
    static void RegisterMediationAd_RewardedInterstitial(ZorvanAds::Ad_Video_RewardedInterstitial& med);
    static void RegisterMediationAd_Banner(ZorvanAds::Ad_Banner& med);
    static void RegisterMediationAd_AppOpen(ZorvanAds::Ad_Video_AppOpen& med);
    static void UnRegisterFromAds();

protected:
    void OnDisable() override;

    virtual void New_User_Listener();
    virtual void SceneChanged_Listener(const GEvent_GF_SceneChange& info);
    virtual void PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession&) {}
    /// A rewarded ad, but not a rewarded interstitial, has granted its reward and been counted.
    virtual void RewardedCompleted() {}

    /// Hands the events of a class to a callable until the component is disabled.
    template <class Event, class Listener>
    void Hear(Listener listener) {
        Event::RegisterListener(listening_.get(), std::move(listener));
    }

private:
    static void CountAd(SingleAnalyticConfig_x AnalyticsSettings::*slot);
    void Launch(SingleAnalyticConfig& config, EventDetails details);
    static void Send(SingleAnalyticConfig& config, const EventDetails& details);

    /// Owns the subscriptions.
    std::unique_ptr<Tracked> listening_;
};

}  // namespace game
