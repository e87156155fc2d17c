#pragma once

#include <map>

#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/Trace.h"
#include "game/online/Notifications/NotificationSettings.h"
#include "platform/LocalNotifications.h"

namespace game {

/// Schedules notifications whenever the game loses the focus, and cancels them whenever it starts or comes
/// back. The profile keeps the ids of what is scheduled.
///
/// Scheduling, cancelling and dismissing throw `std::logic_error` until it is initialised.
class NotificationController_Template : public Component {
public:
    static constexpr const char* prefsPathFromResources = "NotificatonSettings";

    static inline std::shared_ptr<const NotificationSettings> mySettings;
    static inline bool Initialized = false;

    /// The game was opened from this notification.
    Signal<const platform::LocalNotification&> LocalNotificationDelivered;
    bool inForeground = true;
    /// The moment of initialisation.
    DateTime ConnectedTime;

    /// Whether the device is an Android of API level 19 or later.
    static bool CheckApiLevel();
    /// Once in a run. Without a record the controller never does anything.
    void Initialize(std::shared_ptr<const NotificationSettings> setObj);

    /// Its id is the template's followed by the number of earlier uses of the key in this batch.
    platform::LocalNotification TransformNot(const NotificationParameters& par, const std::string& Data);
    /// Does nothing while the player has notifications switched off; else saves the profile.
    void ScheduleNotification(const platform::LocalNotification& notification);
    void ScheduleNotification(const NotificationParameters& par, const std::string& Data);
    void ScheduleNotification(const NotificationParameters& par, DateTime DeliveryTime,
                              const std::string& Data);

    void CancelNotification(int notificationId) { Platform().Cancel(notificationId); }
    void CancelAllNotifications() { Platform().CancelAll(); }
    void DismissNotification(int notificationId) { Platform().Dismiss(notificationId); }
    void DismissAllNotifications() { Platform().DismissAll(); }

    void FireOnScheduleNotifications();
    void FireOnUnScheduleNotification();
    void OnNotificationReceived() { Trace::Log("OnNotification Recieved"); }

    template <class T>
    static std::string HashClassToJson(const T& obj) {
        return ToJson(obj);
    }
    /// Empty for an empty text, and with an error report for one that does not read.
    template <class T>
    static std::optional<T> JsonHashToClass(const std::string& hash) {
        try {
            if (!hash.empty()) return FromJson<T>(hash);
        } catch (const JsonError&) {
            Trace::LogError("NotificationHash: Transform from Json was ERROR");
        }
        return std::nullopt;
    }
    /// Capitals and digits; never the same twice running, unless empty.
    std::string RandomHash(int length);

protected:
    void OnAppFocus(bool focused) override;
    void OnDestroy() override { inForeground = false; }

    /// Begins a batch; a subclass goes on to fill it.
    virtual void ScheduleNotifications();
    virtual void UnScheduleNotifications() = 0;
    /// With the data of the notification that started the game, if one did.
    virtual void Initialize_Notifications(const std::string& payload) = 0;
    virtual bool UseNotifications_Settings() const = 0;
    /// `notID` is -1 for a notification without an id.
    virtual void NotificationClicked(const std::string& payload, int notID) = 0;

private:
    static platform::LocalNotifications& Platform();
    /// Answers the data of the notification that opened the game; empty when none did.
    std::string ReportOpened();
    void OnForegrounding(bool checkNot);
    void ClearAll();

    std::map<std::string, int> AutoIDDic;
    std::string lastHash;
};

}  // namespace game
