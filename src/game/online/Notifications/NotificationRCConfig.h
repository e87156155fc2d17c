#pragma once

#include "game/online/Notifications/NotificationSettings.h"
#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// One reminder of a batch.
struct NotificationRC_Schedule {
    /// Hours from leaving the game.
    int TimeToWait = 0;
    /// The id of a set, or a notification key.
    std::string NotificationReference;

    std::string ToString() const { return std::to_string(TimeToWait) + " hours | " + NotificationReference; }

    void Fields(Archive& ar) {
        ar.Field("hours", TimeToWait);
        ar.Field("not", NotificationReference);
    }
};

/// A named group of notification keys to draw from.
struct NotificationRC_Set {
    std::string id = "i";
    /// Separated by commas.
    std::string nots = "Notification_1,Notification_2,Notification_3";

    std::vector<std::string> Attached_Notification_IDs() const;
    /// The keys in a random order.
    std::vector<std::string> GenerateNotsCopy() const;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, id, nots); }
};

/// Which reminders are scheduled when the player leaves, and for when.
class NotificationRCConfig : public RemoteConfig::RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "NOTIFICATION_DATA";

    std::optional<std::vector<NotificationRC_Schedule>> schedule;
    std::optional<std::vector<NotificationRC_Set>> sets;

    std::string_view key() const override { return RC_KEY; }

    void SetDefaultSets();
    /// One batch, sorted by the templates' ids. A set gives each of its keys once before any comes again. An
    /// entry without a template is left out, and a set stays stuck at such a key.
    std::vector<NotificationParameters> ResolveNotifications(const NotificacionIDDictionary& notDic) const;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, schedule, sets); }
};

}  // namespace game
