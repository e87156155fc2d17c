/*
 * Checks which analytics events the game sends, under which names and in which order. The first
 * tests build names directly from a slot and its details. The others play, or fire game and ad
 * events by hand, and then read the log of the desktop platform. Reading is incremental: each call
 * to Sent or SentByPlay returns what is new and moves the shared read position on, so a test first
 * discards the events of its own preparation.
 */
#include "game/online/Analytics/Analytics.h"

#include "game/Ads/Core/AdEvents.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/Ads/Modules/Ad_Video_RewardedInterstitial.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/online/Analytics/EventName.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/table/GameControllerEvents.h"
#include "support/GameTest.h"
#include "support/SettingsJourneys.h"
#include "support/TableJourneys.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

// The order's letters place the slot's text, the extra part and the language, and a part without a
// value is left out with its separator. In legacy slots the amount is part of the name, padded to
// the slot's digits: 7 with three digits and Counted gives x007. A counted 1 with no digits leaves
// an empty part, hence the trailing underscore in "Win_". In the other slots the amount stays out
// of the name.
TEST(EventNames, FollowTheSlotsFormAndOrder) {
    using enum AnalyticsOrder;
    const struct {
        bool legacy;
        AnalyticsOrder order;
        int digits;
        EventDetails details;
        const char* name;
    } cases[] = {
        {false, N_X_L, 0, {.ExtraText = "Draw1_Diff2", .Language = "EN"}, "Win_Draw1_Diff2_EN"},
        {false, L_N_X, 0, {.Amount = 7, .ExtraText = "Draw1_Diff2"}, "Win_Draw1_Diff2"},
        {false, L_X_N, 0, {.Amount = 7, .Language = "EN", .Group = "Low"}, "EN_Low_Win"},
        {true, N_X_L, 3, {.Amount = 7, .Counted = true}, "Win_x007"},
        {true, N_X_L, 0, {.Amount = 1, .Counted = true}, "Win_"},
        {true, X_L_N, 2, {.Amount = 7, .Language = "EN"}, "07_EN_Win"},
        {true, X_L_N, 2, {.Language = "EN"}, "EN_Win"},
        {true, N_X_L, 2, {.Amount = 7, .Group = "Low"}, "Win_Low_07"},
        {true, N_X_L, 2, {.Amount = 7, .Group = "Low", .GroupLast = true}, "Win_07_Low"},
    };
    for (const auto& each : cases) {
        SingleAnalyticConfig slot{.LegacyAnalytic = each.legacy,
                                  .Text = "Win",
                                  .AmountOfDigits = each.digits,
                                  .FormatOrder = each.order};
        EXPECT_EQ(EventName(slot, each.details), each.name);
    }
}

TEST(EventNames, ALargeAmountWidensTheLaterOnes) {
    // One slot serves all the calls, because building a name can widen it. The 10 does not change
    // the next 7, but after 150 a 7 is padded to 007.
    SingleAnalyticConfig slot{.LegacyAnalytic = true, .Text = "Level"};
    std::vector<std::string> names;
    for (const int amount : {7, 10, 7, 150, 7}) names.push_back(EventName(slot, {.Amount = amount}));
    EXPECT_THAT(names, ElementsAre("Level_7", "Level_10", "Level_7", "Level_150", "Level_007"));
}

class AnalyticsTest : public GameTest {
protected:
    /// What has reached the log since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> events = Desktop().Analytics.Events.Summary();
        // Drops what earlier calls have returned and remembers the new total. With 5 events read
        // and 8 in the log, the last 3 are returned and the position becomes 8. This relies on the
        // log only growing.
        events.erase(events.begin(), events.begin() + std::exchange(read_, events.size()));
        return events;
    }

    /// The same without the revenue of the ads that come along the way.
    std::vector<std::string> SentByPlay() {
        // Goes through Sent, so the revenue events dropped here count as read and do not turn up
        // in a later call.
        std::vector<std::string> events = Sent();
        std::erase_if(events,
                      [](const std::string& event) { return event.starts_with("paid_ad_impression"); });
        return events;
    }

    void StartWithNothingSent() {
        StartAtMenu(*this);
        Sent();
    }

    static std::string View(const std::string& screen) {
        return "screen_view screen_name=" + screen + " screen_class=GameFlow";
    }

private:
    std::size_t read_ = 0;
};

TEST_F(AnalyticsTest, AFirstLevelLeavesItsEventsInOrder) {
    StartAtTable(*this);
    EXPECT_THAT(SentByPlay(), ElementsAre("NewUser", "NewUser_EN", View("Menu"), View("EN_Game_0001"),
                                          "Info_Init_Yes", "Level_0001", "Start_Draw1_Diff2"));

    // The second hint in the same level sends nothing: the list below holds a single pair of hint
    // events.
    for (int time = 0; time < 2; ++time) {
        Answer(*this, "Hint");
        Wait(3);
    }
    Answer(*this, "New");
    Answer(*this, "Restart");
    Wait(1);
    // Restarting shows the table again but counts as neither a new level nor a new start, so only
    // the restart and the screen view follow.
    EXPECT_THAT(SentByPlay(), ElementsAre("Hint", "Hint_01", "Restart_Draw1_Diff2", View("EN_Game_0001")));
}

TEST_F(AnalyticsTest, UndoingWinningAndSharingAreReported) {
    StartAtMenu(*this);
    // Resumes in level 3, the number that appears in Undo_03. Two undos give one event.
    ResumeAt(*this, kNearlyWon, 3);
    Sent();
    for (int time = 0; time < 2; ++time) {
        PlayCard("KC");
        Answer(*this, "Undo");
    }
    WinByAutoComplete(*this);
    Answer(*this, "Share");
    // The share is reported when the button is pressed, before the player confirms it with
    // ShareOk.
    EXPECT_THAT(SentByPlay(), ElementsAre("Undo_03", "Win_Draw1_Diff1", "Share_Win"));

    Answer(*this, "ShareOk");
    Answer(*this, "NextLevel");
    ArriveAtTable(*this);
    EXPECT_THAT(SentByPlay(), Contains(View("EN_Game_0004")));
}

TEST_F(AnalyticsTest, ARestartForWantOfMovesIsALossAndNoRestart) {
    StartAtMenu(*this);
    // Set before the table is resumed, so that both the loss and the next start carry Draw3 and
    // Diff3.
    Profile::instance()->DrawMode = DrawModeEnum::Three;
    Profile::instance()->DiffMode = DifficultyEnum::Hard;
    ResumeAt(*this, kNearlyStuck);
    Sent();
    PlayCard("AH");
    WaitFor("NoMoreMoves");
    Answer(*this, "Restart");
    ArriveAtTable(*this);
    // The screen view names the level, which is still 1, while the Level event follows the number
    // of sessions played and moves on to 2.
    EXPECT_THAT(SentByPlay(),
                ElementsAre("Lose_Draw3_Diff3", View("EN_Game_0001"), "Level_0002", "Start_Draw3_Diff3"));
}

TEST_F(AnalyticsTest, AChangedSettingIsReportedWhenTheSettingsClose) {
    StartWithNothingSent();
    OpenSettings(*this);
    Tap("Notifications");
    ClosePopUp(*this);
    EXPECT_THAT(SentByPlay(), ElementsAre("SettingChanged_Notifications_OFF"));
}

TEST_F(AnalyticsTest, AFailedServiceCheckLetsOnlyScreenViewsThrough) {
    Desktop().ServiceCheck.Fail = true;
    StartAtTable(*this);
    // SentByPlay has already removed the ad revenue, so this check says nothing about those
    // events.
    EXPECT_THAT(SentByPlay(), AllOf(Contains(View("EN_Game_0001")), Each(StartsWith("screen_view"))));
}

TEST_F(AnalyticsTest, AnUnwritableLogDoesNotStopPlay) {
    // A directory in the place of the log file makes it impossible to open the file for writing.
    std::filesystem::create_directory(Desktop().Analytics.Events.File.Path());
    StartAtTable(*this);
    EXPECT_TRUE(CanTap("Hint"));
}

TEST_F(AnalyticsTest, MilestonesThinOutAndLateHelpNamesNoLevel) {
    StartWithNothingSent();
    // Up to 100, multiples of five are reported and 26 is skipped. Beyond it the step is wider:
    // 105 is left out and 150 goes through. The Start event is sent for all six.
    for (const int played : {25, 26, 30, 100, 105, 150}) {
        GEvent_GF_PlayerGoesIntoNewSession session;
        session.played_id = played;
        session.FireEvent();
    }
    // The hint's own event is sent for both levels, but the one with the level number stops after
    // level 50.
    for (const int level : {50, 51}) {
        GEvent_Game_PlayHint hint;
        hint.AmountOfHintsTakenThisLevel = 1;
        hint.LevelID = level;
        hint.FireEvent();
    }
    std::vector<std::string> events = Sent();
    EXPECT_EQ(std::erase_if(events, [](const std::string& event) { return event.starts_with("Start_"); }),
              6u);
    EXPECT_THAT(events, ElementsAre("Level_0025", "Level_0030", "Level_0100", "Level_0150", "Hint", "Hint_50",
                                    "Hint"));
}

TEST_F(AnalyticsTest, ASlotFiltersGroupsAndCounts) {
    StartWithNothingSent();
    SingleAnaltticConfig_SpecialGrouping grouped{{.Use = true,
                                                  .Text = "Score",
                                                  .ParameterName = "n",
                                                  .Localize = AnalyticsLocalizeType::No,
                                                  .ModuleTo = 2,
                                                  .Constrained = true,
                                                  .MinConstrain = 4,
                                                  .MaxConstrain = 0}};
    grouped.SpecialGroupingDic.Add("High", 10);
    grouped.SpecialGroupingDic.Add("Low", 0);
    // The 2 is below the minimum, and the 5 is not divisible by 2. The 4 falls in the group from 0
    // and the 10 in the group from 10. A maximum of 0 sets no upper limit, or neither would pass.
    for (const int amount : {2, 4, 5, 10}) Analytics::i()->LaunchEvent(grouped, amount, amount, false);

    SingleAnalyticConfig_x counted{{.Text = "Seen", .ParameterName = "n"}, "seen"};
    // The slot is not in use yet, so the launch must neither send anything nor start a count.
    Analytics::i()->LaunchEvent(counted, {}, true);
    EXPECT_FALSE(Profile::instance()->AnalyticsCount.ContainsKey("seen"));
    counted.Use = true;
    Analytics::i()->LaunchEvent(counted, 8, false);
    // Without an amount the stored count goes up by one. The 8 given before was stored, so this
    // sends 9.
    Analytics::i()->LaunchEvent(counted, {}, true);
    EXPECT_THAT(Sent(), ElementsAre("Score_Low n=4", "Score_High n=10", "Seen_EN n=8", "Seen_EN n=9"));
}

TEST_F(AnalyticsTest, AdsAreCountedAndTheirRevenueIsSentUntilThePluginIsDisabled) {
    ZorvanAds::Ad_Video_Interstitial interstitial;
    ZorvanAds::Ad_Video_Rewarded rewarded;
    ZorvanAds::Ad_Video_RewardedInterstitial both;
    ZorvanAds::Ad_Video_AppOpen appOpen;
    Analytics::RegisterMediationAd_Interstitial(interstitial);
    Analytics::RegisterMediationAd_Rewarded(rewarded);
    Analytics::RegisterMediationAd_RewardedInterstitial(both);
    Analytics::RegisterMediationAd_AppOpen(appOpen);
    interstitial.OnInterstitialOpening.Raise(interstitial);  // There is nobody to hear it yet.
    StartWithNothingSent();

    // A stored count is continued, so the next two openings are numbered 5 and 6.
    Profile::instance()->AnalyticsCount.Set("Interstitial", 4);
    interstitial.OnInterstitialOpening.Raise(interstitial);
    interstitial.OnInterstitialOpening.Raise(interstitial);
    rewarded.OnRewardedUserEarnedReward.Raise(rewarded, {});
    // Rewarded interstitials share the count of rewarded videos, which makes this the second
    // reward.
    both.OnRewardedInterstitialUserEarnedReward.Raise(both, {});
    appOpen.ID = "unit";
    // The amount exceeds the range of a 32-bit integer and must arrive unshortened.
    appOpen.OnAppOpenPaidEvent.Raise(appOpen,
                                     {5'000'000'000, "EUR", platform::AdValue::PrecisionType::Precise}, {});
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            "Interstitial count=5", "Interstitial count=6", "Rewarded count=1", "Rewarded count=2",
            "paid_ad_impression valuemicros=5000000000 currency=EUR precision=3 adunitid=unit network="));
    EXPECT_EQ(Profile::instance()->AnalyticsCount.At("Interstitial"), 6);

    // Disabling silences the game's own events as well as those from the ads, as the lost game
    // below shows.
    Analytics::i()->SetEnabled(false);
    interstitial.OnInterstitialOpening.Raise(interstitial);
    GEvent_Game_Lose().FireEvent();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, PacingChecksAndOnlyTheAdPanelsRewardsAreReported) {
    StartWithNothingSent();
    GEvent_Ads_AdOnIntCheck check;
    check.Key = "GAMEPLAY_GAMEPLAY";
    check.FireEvent();
    // Both rewards differ only in their origin, so the single reward event expected below comes
    // from the ad panel.
    for (const char* origin : {"Shop", "AdPanel"}) {
        GEvent_RewardedFinished reward;
        reward.Origin = origin;
        reward.Mode = DrawModeEnum::Three;
        reward.Difficulty = DifficultyEnum::Hard;
        reward.FireEvent();
    }
    EXPECT_THAT(Sent(), ElementsAre("IntCheck_GAMEPLAY_GAMEPLAY", "AdPanel_Reward_Draw3_Diff3"));
}

}  // namespace
}  // namespace test
