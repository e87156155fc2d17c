#pragma once

#include "game/foundation/core/SerializableDictionary.h"
#include "game/presentation/TavloLocalization/LocalizableString.h"

namespace game {

/// The template of a notification.
struct NotificationParameters {
    /// The first digits of its notifications' ids, and their place in a batch.
    int id = -1;
    LocalizableString title, body, subtitle;
    int BadgeNumber = -1;
    /// A schedule replaces it with its own hours.
    int HoursToWait = 2;
    std::string smallIcon, largeIcon;

    // Not stored: the key and the schedule entry that a copy was resolved for.
    std::string key = "Notification";
    std::string original_not_schedule;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, id, title, body, subtitle, BadgeNumber, HoursToWait, smallIcon, largeIcon);
    }
};

using NotificacionIDDictionary = SerializableDictionary<std::string, NotificationParameters>;

/// The numbers are the channel's importance.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

struct NotificationSettings {
    /// Whenever the scheduled notifications are cancelled, those on display go too.
    bool DismissDisplayedNotsOnFocus = true;
    NotificationStyle AndroidNotificationStyle = NotificationStyle::Default;
    /// The templates, by keys such as "Notification_1".
    NotificacionIDDictionary NotificationDic;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, DismissDisplayedNotsOnFocus, AndroidNotificationStyle, NotificationDic);
    }
};

}  // namespace game
