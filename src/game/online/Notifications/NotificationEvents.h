#pragma once

#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/GEvent.h"

namespace game {

class NotificationController;

/// What a reminder carries, as JSON, so that the game can tell which one opened it.
struct NotificationPayload_primary {
    /// The notification key.
    std::string notificationsType;
    std::string desc;
    /// When it was scheduled, in the 64-bit date encoding.
    std::int64_t _datetime = 0;

    game::DateTime DateTime() const { return game::DateTime::FromBinary(_datetime); }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, notificationsType, desc, _datetime); }
};

/// Fired twice for the notification that starts the game, and once for one that brings it back.
struct GEVent_Not_NotificationClicked : GEvent<GEVent_Not_NotificationClicked> {
    /// The text that `data` was read from.
    std::string payload;
    NotificationPayload_primary data;
    Ref<NotificationController> controllerInstance;
};

struct GEvent_Not_ScheduleNotifications : GEvent<GEvent_Not_ScheduleNotifications> {};
struct GEvent_Not_UnscheduleNotifications : GEvent<GEvent_Not_UnscheduleNotifications> {};

}  // namespace game
