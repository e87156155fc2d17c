/*
 * Maps events of the table, the ads, notifications, sharing and the settings screen to analytics
 * events. The base class stores the settings record and opens the subscriptions, and only then are
 * two groups of listeners added: those that launch a slot of the record, subject to its filters,
 * and those whose names are fixed here and skip the slots. The counters come from the profile on
 * each use, so nothing is counted while there is none.
 */
#include "game/online/Analytics/Analytics.h"

#include "game/Ads/Core/AdEvents.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/foundation/core/Trace.h"
#include "game/online/Notifications/NotificationEvents.h"
#include "game/online/Rate/RateEvents.h"
#include "game/online/services/Share.h"
#include "game/presentation/settings/SettingsEvents.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/table/GameControllerEvents.h"

namespace game {
namespace {

/// The first hint and the first undo of a level get an event of that level's own up to here.
constexpr int kLastWatchedLevel = 50;

void LaunchAnswer(const std::string& question, Profile::SmallPopupResponseEnum choice) {
    using enum Profile::SmallPopupResponseEnum;
    if (choice == Yes) Analytics::LaunchAnalytic(question + "_Yes");
    if (choice == No) Analytics::LaunchAnalytic(question + "_No");
    if (choice == Cancel) Analytics::LaunchAnalytic(question + "_Cancel");
}

// For "Hint", level 7 gives "Hint_07" and level 50 "Hint_50"; level 51 sends nothing.
void LaunchForEarlyLevel(std::string_view help, int level) {
    if (level <= kLastWatchedLevel) Analytics::LaunchAnalytic(fmt::format("{}_{:02}", help, level));
}

}  // namespace

void Analytics::Initialize(std::shared_ptr<AnalyticsSettings> mySettings) {
    Analytics_Template::Initialize(std::move(mySettings));
    // The base leaves `Settings` null when the record is missing and then makes no owner for new
    // subscriptions. The slot listeners dereference `Settings`, so they must not be registered in
    // that case.
    if (!Settings) return;
    HearSlotEvents();
    HearFixedEvents();
}

void Analytics::HearSlotEvents() {
    Hear<GEvent_Game_PlayerWin>([this](const auto& play) { LaunchForPlay(Settings->Win, play); });
    Hear<GEvent_Game_Lose>([this](const auto& play) { LaunchForPlay(Settings->Lose, play); });
    Hear<GEvent_Game_Restart>([this](const auto& play) { LaunchForPlay(Settings->Restart, play); });
    Hear<GEvent_RewardedFinished>([this](const auto& reward) {
        if (reward.Origin == "AdPanel") LaunchForPlay(Settings->AdPanel_Reward, reward);
    });
    Hear<GEvent_Ads_AdOnIntCheck>([this](const auto& check) {
        // No amount is given, so the slot's bounds and multiples don't apply; the key only extends
        // the name.
        LaunchEvent(Settings->Interstitial_Check, {}, check.Key);
        LogCounter("Interstitial", "INTERSTITIALS");
    });
    Hear<GEVent_Not_NotificationClicked>(
        [this](const auto& click) { LaunchEvent(Settings->Notification, {}, click.data.notificationsType); });
    Hear<GEvent_Share>([this](const auto& share) { LaunchEvent(Settings->Share, {}, share.Tag); });
}

void Analytics::HearFixedEvents() {
    Hear<GEvent_Game_Level1Choice>([](const auto& answer) { LaunchAnswer("Info_Init", answer.Choice); });
    Hear<GEvent_Game_Rate>([](const auto& answer) { LaunchAnswer("Rate", answer.Choice); });
    Hear<GEvent_Game_PlayHint>([](const auto& hint) {
        // A level's second hint sends nothing. The first sends the general event on every level,
        // and the numbered one as well on early levels; undo has only the numbered one.
        if (hint.AmountOfHintsTakenThisLevel != 1) return;
        LaunchAnalytic("Hint");
        LaunchForEarlyLevel("Hint", hint.LevelID);
    });
    Hear<GEvent_Game_UnDo>([](const auto& undo) {
        if (undo.AmountOfUndoThisLevel == 1) LaunchForEarlyLevel("Undo", undo.LevelID);
    });
    Hear<GEvent_Settings_SettingChanged>([](const auto& change) {
        LaunchAnalytic("SettingChanged_" + change.SettingName + (change.Active ? "_ON" : "_OFF"));
    });
}

void Analytics::PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& info) {
    // The session count chooses the milestone: at most one of the three slots is launched, and
    // none when no range covers the count. The start event follows either way.
    LaunchEvent_MultipleAsOnce_Constained(
        info.played_id, "", false, {&Settings->Level_X_1, &Settings->Level_X_26, &Settings->Level_X_101});
    LaunchForPlay(Settings->Start, info);
}

SerializedAmountOfAnalyticDictionary* Analytics::CountDictionary() {
    return Profile::instance() ? &Profile::instance()->AnalyticsCount : nullptr;
}

void Analytics::LogCounter(const std::string& key, std::string_view label) {
    SerializedAmountOfAnalyticDictionary* counters = CountDictionary();
    if (!counters) return;
    // `At` throws for a missing key, so the entry is made first, with 0. The count itself is not
    // raised here.
    if (!counters->ContainsKey(key)) counters->Add(key, 0);
    Trace::LogFormat("{0} test: {1}", label, counters->At(key));
}

std::string Analytics::GetDrawDiffString(DrawModeEnum mode, DifficultyEnum diff) {
    const char* draw = mode == DrawModeEnum::One ? "Draw1" : mode == DrawModeEnum::Three ? "Draw3" : "";
    // A difficulty outside the range leaves the part after the underscore empty, as in "Draw1_",
    // and an unknown mode leaves the front empty, as in "_Diff2".
    const bool known = diff >= DifficultyEnum::Easy && diff <= DifficultyEnum::Hard;
    return known ? fmt::format("{}_Diff{}", draw, static_cast<int>(diff) + 1) : fmt::format("{}_", draw);
}

}  // namespace game
