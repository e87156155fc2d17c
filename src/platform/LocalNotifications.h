#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/Services.h"

namespace platform {

/// A kind of notification, as the system's settings list it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// 0 shows nothing, 2 is silent, 3 makes a sound and 4 also pops up.
    int Importance = 3;
    bool ShowsBadge = true;
    bool ShowsLights = true;
    bool Vibrates = true;
    bool HighPriority = false;
    bool PrivateOnLockScreen = true;
    /// Milliseconds; empty for the system's own.
    std::vector<int> VibrationPattern;
};

struct LocalNotification {
    /// Without one the service picks it.
    std::optional<int> Id;
    std::string Channel;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    /// The game's own text, which comes back when the notification is opened.
    std::string Data;
    int BadgeNumber = -1;
    engine::Time::WallTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// Notifications that the phone shows at a set time. They outlast the run. Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// The first channel registered is the default one.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// An empty notification on the default channel.
    virtual LocalNotification CreateNotification() const = 0;
    /// Replaces a scheduled one of the same id.
    virtual void Schedule(LocalNotification notification) = 0;

    // Cancelling is for what is scheduled, dismissing for what is on display. An unknown id is ignored.

    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;

    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    /// The notification through which the player opened the app. Each is answered once.
    virtual std::optional<LocalNotification> TakeOpened() = 0;
};

}  // namespace platform
