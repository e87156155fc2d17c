/*
 * Checks the reminders a player gets while away, using a simulated phone that lists what is
 * scheduled and displayed. Losing focus schedules from the current remote config model and stores
 * the ids in the profile; regaining it cancels them and reports a tapped reminder to analytics.
 * Tests therefore set the model before they take the focus away.
 */
#include "game/foundation/core/Profile.h"
#include "game/online/Notifications/NotificationController.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/Reports.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using namespace std::chrono_literals;
using platform::LocalNotification;

class NotificationsTest : public GameTest {
protected:
    platform::DesktopNotifications& Phone() { return Desktop().Notifications; }

    std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const LocalNotification& each : Phone().Scheduled()) ids.push_back(each.Id.value());
        return ids;
    }

    // Replaces the whole model, so sets left out are empty rather than kept from before. It takes
    // effect the next time the focus is lost.
    void UseSchedule(std::vector<NotificationRC_Schedule> schedule,
                     std::vector<NotificationRC_Set> sets = {}) {
        auto model = std::make_shared<NotificationRCConfig>();
        model->schedule = std::move(schedule);
        model->sets = std::move(sets);
        RemoteConfigManager::SetSetting(model);
    }

    /// The player stays away for a day, and taps the one reminder that has come.
    void LeaveAndTapAReminder() {
        UseSchedule({{24, "Notification_2"}, {72, "Notification_3"}});
        SetFocus(false);
        // 25 hours is past the reminder at 24 and short of the one at 72, so exactly one is
        // displayed.
        SkipWallClock(25h);
        Wait(2);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_THAT(Phone().Displayed(), SizeIs(1));
        Phone().Tap(Phone().Displayed().front().Id.value());
    }

    long Openings() {
        return std::ranges::count(Desktop().Analytics.Events.Summary(), "Opened_Notification_2");
    }
};

TEST_F(NotificationsTest, LeavingSchedulesTranslatedRemindersAndReturningCancelsThem) {
    // Set before the start, so that the game boots with this locale. The regional es_MX is
    // expected to give the plain Spanish texts.
    Options.Locale = "es_MX";
    StartAtMenu(*this);
    SetFocus(false);
    Wait(5);
    std::vector<long> hours;
    for (const LocalNotification& reminder : Phone().Scheduled()) {
        // Some seconds pass between the start and the loss of focus, so 24 hours and 5 seconds has
        // to count as 24.
        hours.push_back(std::chrono::round<std::chrono::hours>(reminder.DeliveryTime - StartTime).count());
        EXPECT_EQ(reminder.Title, "Klondike");
        // The id divided by ten is the number of the text: 20 gives <REMINDER_2>.
        EXPECT_EQ(reminder.Body,
                  Localization::Translate("<REMINDER_" + std::to_string(*reminder.Id / 10) + ">",
                                          DeviceLanguage::Spanish));
        EXPECT_EQ(reminder.Channel, "defaultChannel");
    }
    EXPECT_THAT(hours, UnorderedElementsAre(24, 72, 168));
    EXPECT_EQ(Profile::instance()->ScheduledNotificationIDs, ScheduledIds());

    SetFocus(true);
    EXPECT_THAT(ScheduledIds(), IsEmpty());
    EXPECT_THAT(Profile::instance()->ScheduledNotificationIDs, IsEmpty());

    Profile::instance()->Settings.UseNotifications = false;
    SetFocus(false);
    EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationsTest, ComingBackThroughAReminderIsReportedOnce) {
    StartAtMenu(*this);
    LeaveAndTapAReminder();
    SetFocus(true);
    // Leaving and returning a second time must not report the same tap again.
    SetFocus(false);
    SetFocus(true);
    EXPECT_EQ(Openings(), 1);
    EXPECT_THAT(Phone().Displayed(), IsEmpty());
}

TEST_F(NotificationsTest, AStartFromAReminderIsReportedAndCancelsTheRest) {
    // The first run happens in its own process, so the start below knows of the tap only through
    // what outlasts that run.
    InFreshProcess([&] {
        StartAtMenu(*this);
        LeaveAndTapAReminder();
    });
    // The reminder at 24 hours has been displayed, which leaves the one at 72, Notification_3 with
    // id 30.
    ASSERT_THAT(ScheduledIds(), ElementsAre(30));
    // The delay holds up the start, so the wait below can see the flag before it is lowered again.
    Desktop().ServiceCheck.Delay = 1;
    Boot();
    WaitUntil(NotificationController::OpenedThroughNotification);
    ArriveAt(*this, "Menu");
    Wait(1);
    EXPECT_FALSE(NotificationController::OpenedThroughNotification());
    EXPECT_EQ(Openings(), 2);
    EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationsTest, ABatchDrawsEachKeyOfASetOnceAndSkipsWhatItCannotUse) {
    StartAtMenu(*this);
    // Three draws from "i" use its three keys once: 10, 20, 30. Six draws go round twice, and the
    // last digit counts the repeat: 10, 11 and so on. In the last case the zero hour, the unknown
    // key and the broken set are skipped, leaving 40 and 50, listed by id and not in schedule
    // order.
    const struct {
        std::vector<NotificationRC_Schedule> schedule;
        std::vector<int> ids;
    } cases[] = {
        {{{1, "i"}, {2, "i"}, {3, "i"}}, {10, 20, 30}},
        {{{1, "i"}, {2, "i"}, {3, "i"}, {4, "i"}, {5, "i"}, {6, "i"}}, {10, 11, 20, 21, 30, 31}},
        {{{1, "Notification_5"}, {0, "Notification_1"}, {2, "unknown"}, {3, "broken"}, {4, "Notification_4"}},
         {40, 50}},
    };
    for (const auto& [schedule, ids] : cases) {
        // The first set keeps its default contents, which the key "i" draws from; the second names
        // a key that does not exist.
        UseSchedule(schedule, {{}, {"broken", "Missing"}});
        SetFocus(false);
        EXPECT_EQ(ScheduledIds(), ids);
        // Returning cancels this case's reminders, so the next one starts from none.
        SetFocus(true);
    }
    RemoteConfigManager::SetSetting(std::make_shared<NotificationRCConfig>());
    SetFocus(false);
    EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationsTest, ADamagedPayloadIsAnErrorAndNoClick) {
    StartAtMenu(*this);
    SetFocus(false);
    // The delivery time has already passed, so the short wait is enough to display it and make it
    // tappable.
    Phone().Schedule({.Id = 7, .Data = "{broken", .DeliveryTime = StartTime});
    Wait(2);
    Phone().Tap(7);
    const Reports reports;
    SetFocus(true);
    EXPECT_THAT(reports.Errors, ElementsAre("NotificationHash: Transform from Json was ERROR"));
    EXPECT_THAT(Desktop().Analytics.Events.Summary(), Not(Contains(StartsWith("Opened"))));
}

TEST_F(NotificationsTest, AnUnsupportedSystemGetsNone) {
    // API 19 is the lowest level accepted, as 18 is refused below. The other texts lack Android,
    // lack a level, or have one that is no number. Level 9 shows that levels are compared as
    // numbers, since as text "9" would come after "19".
    Desktop().Device.SystemText = "Android OS 4.4 / API-19 (KOT49H)";
    EXPECT_TRUE(NotificationController::CheckApiLevel());
    for (const char* system :
         {"Linux API-34", "Android OS 14", "Android API-9", "Android API-xy", "Android API-18"}) {
        Desktop().Device.SystemText = system;
        EXPECT_FALSE(NotificationController::CheckApiLevel()) << system;
    }
    // The loop leaves the system at API 18, so the game starts on a refused one.
    StartAtMenu(*this);
    SetFocus(false);
    EXPECT_THAT(ScheduledIds(), IsEmpty());
}

}  // namespace
}  // namespace test
