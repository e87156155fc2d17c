/*
 * Runs the life cycle of local notifications around the app's focus. Initialize must come first,
 * as Platform throws until then; it reports the notification that opened the game, cancels what an
 * earlier run left and empties the id list. Losing the focus lets the subclass schedule a batch,
 * where a template passes through TransformNot for an id and a delivery time and then goes to the
 * platform service and the profile's id list. Regaining it reports a clicked notification, then
 * clears the batch again.
 */
#include "game/online/Notifications/NotificationController_Template.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Strings.h"
#include "game/online/Notifications/NotificationEvents.h"
#include "platform/Device.h"

namespace game {
namespace {

using platform::LocalNotification;

constexpr int kLeastApiLevel = 19;
constexpr float kSecondsToSecondCancel = 4;
/// Keeps any remote value within what a `TimeSpan` holds.
constexpr int kMostHours = 1'000'000;

platform::NotificationChannel DefaultChannel(NotificationStyle style) {
    return {.Id = "defaultChannel",
            .Name = platform::Get<platform::Device>().ProductName(),
            .Description = "Reminders to come back for a game",
            .Importance = static_cast<int>(style)};
}

std::vector<int>& ScheduledNotificationIDs() {
    return Profile::instance()->ScheduledNotificationIDs;
}

}  // namespace

// Looks for the first word starting with "API-" and reads two characters after it: "Android OS 13
// / API-33" gives 33 and passes, while "API-9" has one digit and fails. A text without Android or
// such a word fails too.
bool NotificationController_Template::CheckApiLevel() {
    constexpr std::string_view kPrefix = "API-";
    const std::string system = platform::Get<platform::Device>().OperatingSystem();
    if (system.find("Android") == system.npos) return false;
    for (const std::string& piece : Strings::Split(system, ' ')) {
        if (!piece.starts_with(kPrefix)) continue;
        const std::string digits = piece.substr(kPrefix.size(), 2);
        const std::optional<int> level = Strings::TryParse<int>(digits);
        if (digits.size() < 2 || !level) return false;
        Trace::LogFormat("TRY: SDKLEVEL: {0} >> FROM = {1}", *level, system);
        return *level >= kLeastApiLevel;
    }
    return false;
}

void NotificationController_Template::Initialize(std::shared_ptr<const NotificationSettings> setObj) {
    if (!setObj) return Trace::LogError("Notification Controller has NO SETTINGS");
    // A null record returned above without setting the flag, so a later call can still succeed.
    // The flag must be up before Platform is used below.
    if (std::exchange(Initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
    mySettings = std::move(setObj);
    ConnectedTime = DateTime::Now();
    Platform().RegisterChannel(DefaultChannel(mySettings->AndroidNotificationStyle));

    Initialize_Notifications(ReportOpened());
    // These ids were saved by an earlier run; they are cancelled one by one before OnForegrounding
    // empties the list.
    for (const int id : ScheduledNotificationIDs()) {
        CancelNotification(id);
        if (mySettings->DismissDisplayedNotsOnFocus) DismissNotification(id);
    }
    // ReportOpened has already taken the opening notification, so it is not asked for again.
    OnForegrounding(false);
    After(kSecondsToSecondCancel, [this] {
        // One more frame runs after the player has left, and that must not undo the new batch.
        if (inForeground) ClearAll();
    });
}

platform::LocalNotifications& NotificationController_Template::Platform() {
    if (!Initialized) throw std::logic_error("Must call Initialize() first.");
    return platform::Get<platform::LocalNotifications>();
}

void NotificationController_Template::OnAppFocus(bool focused) {
    // A focus change before Initialize must stop here, since Platform would throw.
    if (!Initialized) return;
    inForeground = focused;
    if (focused) return OnForegrounding(true);
    ScheduleNotifications();
    Platform().OnBackground();
}

void NotificationController_Template::OnForegrounding(bool checkNot) {
    Platform().OnForeground();
    if (checkNot) ReportOpened();
    UnScheduleNotifications();
    ClearAll();
    ScheduledNotificationIDs().clear();
}

std::string NotificationController_Template::ReportOpened() {
    const std::optional<LocalNotification> opened = Platform().TakeOpened();
    if (!opened) return {};
    LocalNotificationDelivered.Raise(*opened);
    NotificationClicked(opened->Data, opened->Id.value_or(-1));
    if (opened->Id) DismissNotification(*opened->Id);
    return opened->Data;
}

void NotificationController_Template::ClearAll() {
    CancelAllNotifications();
    if (mySettings->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

void NotificationController_Template::ScheduleNotifications() {
    AutoIDDic.clear();
    Trace::Log("SchedulingNotifications");
}

LocalNotification NotificationController_Template::TransformNot(const NotificationParameters& par,
                                                                const std::string& Data) {
    const std::chrono::hours wait(std::clamp(par.HoursToWait, -kMostHours, kMostHours));
    LocalNotification notification = Platform().CreateNotification();
    // Template id 3 gives 30, then 31 and so on for repeated uses of one key, as the counter
    // starts at 0. Text that does not parse as an int leaves the id 0.
    notification.Id = Strings::TryParse<int>(fmt::format("{}{}", par.id, AutoIDDic[par.key]++)).value_or(0);
    notification.BadgeNumber = par.BadgeNumber;
    notification.Body = par.body.GetString();
    notification.Subtitle = par.subtitle.GetString();
    notification.Title = par.title.GetString();
    notification.Data = Data;
    notification.DeliveryTime = (DateTime::Now() + wait).ToWallClock();
    notification.LargeIcon = par.largeIcon;
    notification.SmallIcon = par.smallIcon;
    return notification;
}

void NotificationController_Template::ScheduleNotification(const LocalNotification& notification) {
    if (!UseNotifications_Settings()) return Trace::Log("Not Sending Notifications: User Disabled it");
    platform::LocalNotifications& service = Platform();
    Log::Info(notification.Title + " at " +
              DateTime::FromWallClock(notification.DeliveryTime).Format("%F %T"));
    service.Schedule(notification);
    // Without an id there is nothing to cancel singly later, so nothing is remembered.
    if (!notification.Id) return;
    ScheduledNotificationIDs().push_back(*notification.Id);
    // Saved after each one, so the next start finds the ids even if the process ends in the
    // background.
    Profile::instance()->Save();
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& par,
                                                           const std::string& Data) {
    ScheduleNotification(TransformNot(par, Data));
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& par,
                                                           DateTime DeliveryTime, const std::string& Data) {
    // Still uses up one of the key's numbers; only the delivery time worked out from the hours is
    // replaced.
    LocalNotification notification = TransformNot(par, Data);
    notification.DeliveryTime = DeliveryTime.ToWallClock();
    ScheduleNotification(notification);
}

void NotificationController_Template::FireOnScheduleNotifications() {
    Fire<GEvent_Not_ScheduleNotifications>("GF: Schedule Notifications now!");
}

void NotificationController_Template::FireOnUnScheduleNotification() {
    Fire<GEvent_Not_UnscheduleNotifications>("GF: UnSchedule Notifications now!");
}

std::string NotificationController_Template::RandomHash(int length) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string hash(std::max(length, 0), ' ');
    // Draws again while a non-empty result equals the previous one. A length of zero or less gives
    // an empty text, which must end the loop after one pass, as it could never differ.
    do {
        for (char& letter : hash) letter = kLetters[Random::Range(0, int(kLetters.size()))];
    } while (!hash.empty() && hash == lastHash);
    return lastHash = hash;
}

}  // namespace game
