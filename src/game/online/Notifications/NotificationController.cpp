/*
 * Fills the batch of reminders from remote configuration when the base class asks for one, and
 * announces clicked notifications as events. At start the base class reports a click first and
 * then calls Initialize_Notifications, which keeps the payload and announces it again; a coroutine
 * drops it once the splash scene is left. Reminders carry their payload as JSON, which the click
 * handlers read back.
 */
#include "game/online/Notifications/NotificationController.h"

#include "engine/scene/Scenes.h"
#include "game/foundation/core/Profile.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "platform/CrashReporter.h"

namespace game {

void NotificationController::SetOpenedThroughNotification(bool opened) {
    if (!opened) PreloadNotificationPayload.reset();
}

bool NotificationController::UseNotifications_Settings() const {
    return Profile::instance()->Settings.UseNotifications;
}

void NotificationController::ScheduleNotifications() {
    // Must come first: the base class restarts the counters from which TransformNot makes ids.
    NotificationController_Template::ScheduleNotifications();
    const auto model = RemoteConfigManager::Notifications();
    for (const NotificationParameters& reminder : model->ResolveNotifications(mySettings->NotificationDic)) {
        if (reminder.HoursToWait == 0) {
            platform::ReportNonFatal("[Controlado] Notificación " + reminder.original_not_schedule +
                                     " fue interpretado por 0 horas, no lanzo esta notificación");
            continue;
        }
        const NotificationPayload_primary payload{reminder.key, "notification", DateTime::Now().ToBinary()};
        ScheduleNotification(reminder, HashClassToJson(payload));
    }
}

void NotificationController::Initialize_Notifications(const std::string& payload) {
    // Set before the payload is read, so a start without a notification counts as handled too.
    SpecialActionWhenClicked = true;
    const auto data = JsonHashToClass<NotificationPayload_primary>(payload);
    if (!data) return;
    PreloadNotificationPayload = data;
    FireClicked(payload, *data);
    StartRoutine(ForgetPayloadAfterSplash());
}

void NotificationController::NotificationClicked(const std::string& payload, int /*notID*/) {
    Trace::Log("Notification Clicked");
    const auto data = JsonHashToClass<NotificationPayload_primary>(payload);
    if (!data) return;
    FireClicked(payload, *data);
    // Still false during the click reported at start, since Initialize_Notifications runs after
    // it.
    if (SpecialActionWhenClicked) PreloadNotificationPayload.reset();
}

void NotificationController::FireClicked(const std::string& payload,
                                         const NotificationPayload_primary& data) {
    GEVent_Not_NotificationClicked event;
    event.Description = "Notification clicked";
    event.payload = payload;
    event.data = data;
    event.controllerInstance = this;
    event.FireEvent();
}

Routine NotificationController::ForgetPayloadAfterSplash() {
    co_await NextFrame();
    co_await Until([] { return Scenes::ActiveName() != SplashSceneName; });
    PreloadNotificationPayload.reset();
}

}  // namespace game
