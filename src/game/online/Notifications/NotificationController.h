#pragma once

#include "game/online/Notifications/NotificationController_Template.h"
#include "game/online/Notifications/NotificationEvents.h"

namespace game {

/// Schedules the reminders that remote configuration asks for, and announces the one that opens the game.
class NotificationController : public NotificationController_Template {
public:
    static constexpr const char* SplashSceneName = "Splash";

    /// Of the notification that started the game, until the splash has been left.
    static inline std::optional<NotificationPayload_primary> PreloadNotificationPayload;

    static bool OpenedThroughNotification() { return PreloadNotificationPayload.has_value(); }
    /// Only false has an effect.
    static void SetOpenedThroughNotification(bool opened);

protected:
    void ScheduleNotifications() override;
    void UnScheduleNotifications() override {}
    void Initialize_Notifications(const std::string& payload) override;
    bool UseNotifications_Settings() const override;
    void NotificationClicked(const std::string& payload, int notID) override;

private:
    void FireClicked(const std::string& payload, const NotificationPayload_primary& data);
    static Routine ForgetPayloadAfterSplash();

    /// The start of the game has been handled.
    bool SpecialActionWhenClicked = false;
};

}  // namespace game
