/*
 * Takes slot events along one path: a `LaunchEvent` overload settles the amount, group or counter,
 * `Launch` applies the slot's filter and language rule, and `Send` has the name built and passes
 * it to `LaunchAnalytic`, which queues it at the Firebase gate. Subscriptions start in
 * `Initialize`, once the settings are known to exist, because the listeners read them unchecked,
 * and end in `OnDisable`. Screen views take a separate way, straight to the analytics client.
 */
#include "game/online/Analytics/Analytics_Template.h"

#include "game/foundation/core/Trace.h"
#include "game/online/Analytics/EventName.h"
#include "game/online/services/Firebase_Template.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/GameFlowEvents.h"

namespace game {

using platform::AnalyticsClient;
using platform::AnalyticsParameter;

namespace {

/// A new session has no level until its table starts it, which is after the scene change is announced.
int LevelBeingOpened(GameFlow_Template& flow) {
    const auto& session = flow.CurrentSession;
    return session && session->IsRunning() ? session->LevelID()
                                           : flow.CalculateGoToParameters({}).LevelToGoTo;
}

}  // namespace

void Analytics_Template::Initialize(std::shared_ptr<AnalyticsSettings> mySettings) {
    Settings = std::move(mySettings);
    if (!Settings) {
        return Trace::LogError(
            "ERROR: Analyitics Settings Scriptable Object is null o wrong Scriptable Object");
    }
    listening_ = std::make_unique<Tracked>();
    Hear<GEvent_GF_PlayerGoesIntoNewSession>(
        [this](const auto& info) { PlayerGoesIntoSession_Listener(info); });
    Hear<GEvent_GF_SceneChange>([this](const auto& info) { SceneChanged_Listener(info); });
    Hear<GEvent_GF_NewUser>([this] { New_User_Listener(); });
}

void Analytics_Template::OnDisable() {
    // The listeners capture `this`, so their subscriptions must not outlast the component.
    listening_.reset();
    UnRegisterFromAds();
}

std::string Analytics_Template::lang() {
    const std::vector<std::string> codes = Localization::LanguageShortCodes(Localization::SelectedLanguage());
    return codes.empty() ? "" : codes.front();
}

void Analytics_Template::New_User_Listener() {
    LaunchEvent(Settings->NewUser);
}

void Analytics_Template::SceneChanged_Listener(const GEvent_GF_SceneChange& info) {
    SetScene(info.sceneName, "GameFlow");
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount,
                                     const std::string& extraText) {
    Launch(config, {.Amount = amount, .ExtraText = extraText});
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount,
                                     bool UseCounter, const std::string& extraText) {
    SerializedAmountOfAnalyticDictionary* counters = CountDictionary();
    if (!config.Use || !counters) return;
    // With the counter at 4, `UseCounter` stores and sends 5, whatever amount was passed. Without
    // it, an amount of 9 stores and sends 9, while no amount stores 5 and sends the event without
    // a number.
    const int count = amount && !UseCounter ? *amount : counters->ValueOr(config.UniqueID) + 1;
    // Stored before `Launch` filters, so refused events count too. With `ModuleTo` at 5, that is
    // what lets the counter reach 5 and the fifth event go out. A slot not in use counts nothing.
    counters->Set(config.UniqueID, count);
    if (UseCounter) amount = count;
    Launch(config, {.Amount = amount, .ExtraText = extraText, .Counted = true});
}

void Analytics_Template::LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                                     std::optional<int> amountToGroupBy, bool swapSpecialGrouping) {
    // The grouping amount may differ from the one sent. With groups "low" from 0 and "high" from
    // 10, grouping by 12 gives "high" even if the amount sent is 3.
    const std::string group = amountToGroupBy ? config.GroupOf(*amountToGroupBy) : "";
    Launch(config, {.Amount = amount, .Group = group, .GroupLast = swapSpecialGrouping});
}

void Analytics_Template::LaunchEvent_MultipleAsOnce_Constained(int amount, const std::string& extraText,
                                                               bool launchMultiple,
                                                               std::vector<SingleAnalyticConfig*> _configs) {
    // The list is this function's own copy, so sorting leaves the caller's order alone. Open lower
    // bounds, being negative, come first, and equal bounds keep the order given.
    std::ranges::stable_sort(_configs, {}, &SingleAnalyticConfig::MinConstrain);
    for (SingleAnalyticConfig* config : _configs) {
        if (!config->Covers(amount)) continue;
        LaunchEvent(*config, amount, extraText);
        // The first covering slot ends the search even if `Launch` then sends nothing for it,
        // because it is not in use or the amount is not one of its multiples.
        if (!launchMultiple) return;
    }
}

void Analytics_Template::Launch(SingleAnalyticConfig& config, EventDetails details) {
    using enum AnalyticsLocalizeType;
    // An event without an amount skips the bounds and multiples and needs only `Use`.
    if (!config.Use || (details.Amount && !config.Admits(*details.Amount))) return;
    if (config.Localize == No || config.Localize == Both) Send(config, details);
    // Filled in after the first send, whose name must carry no language; `Both` therefore goes out
    // twice, and raises `OnEventLaunched` twice.
    details.Language = lang();
    if (config.Localize == Yes || config.Localize == Both) Send(config, details);
}

void Analytics_Template::Send(SingleAnalyticConfig& config, const EventDetails& details) {
    const std::string name = EventName(config, details);
    if (details.Amount && !config.LegacyAnalytic) {
        LaunchAnalytic(name, AnalyticsParameter{config.ParameterName, *details.Amount});
    } else {
        LaunchAnalytic(name);
    }
    OnEventLaunched.Raise(name, config);
}

void Analytics_Template::LaunchAnalytic(const std::string& s, std::optional<AnalyticsParameter> parameter1) {
    std::vector<AnalyticsParameter> parameters;
    if (parameter1) parameters.push_back(std::move(*parameter1));
    // Captures copies, since the gate may run the action after this call has returned.
    Firebase_Template::DoFirebaseAction(
        [s, parameters] { platform::Get<AnalyticsClient>().LogEvent(s, parameters); });
}

void Analytics_Template::SetScene(const std::string& SceneName, const std::string& ClassName) {
    GameFlow_Template* flow = GameFlow::i();
    // Without a flow there is no level to tell, so even the game scene is then sent under its
    // plain name.
    if (flow && flow->IsGameScene(SceneName)) {
        SetScene_ID(SceneName, LevelBeingOpened(*flow), ClassName);
    } else {
        SetCurrentScene(SceneName, ClassName);
    }
}

void Analytics_Template::SetScene_ID(const std::string& SceneName, int level_id,
                                     const std::string& ClassName) {
    // The level is padded to four digits; a longer one is written whole.
    SetCurrentScene(fmt::format("{}_{}_{:04}", lang(), SceneName, level_id), ClassName);
}

void Analytics_Template::SetCurrentScene(const std::string& screenName, const std::string& className) {
    platform::Get<AnalyticsClient>().LogEvent(
        AnalyticsClient::kScreenView,
        {{AnalyticsClient::kScreenName, screenName}, {AnalyticsClient::kScreenClass, className}});
}

}  // namespace game
