/*
 * Keeps one moment as three readings, local, GMT and the device's own, and converts the online
 * clock's answer into a form that can be stored. Arithmetic moves all three by the same span, so
 * the distances between them stay as they were.
 */
#pragma once

#include "game/Prelude.h"
#include "game/foundation/core/DateTime.h"

namespace game {

/// One moment by the online clock, and by the device's own.
struct DateTime_Online {
    DateTime GMT;
    DateTime Local;
    DateTime Offline = DateTime::Now();
};

/// Such a moment in a form that records can store.
struct TimeState {
    DateTime LocalTime;
    DateTime GMTTime;
    DateTime OfflineTime;

    // Leaves all three at DateTime's default, whereas the constructor below takes the device's
    // present time when no offline time is given.
    TimeState() = default;
    TimeState(DateTime local, DateTime gmt, DateTime offline = DateTime::Now())
        : LocalTime(local), GMTTime(gmt), OfflineTime(offline) {}
    explicit TimeState(const DateTime_Online& time) : TimeState(time.Local, time.GMT, time.Offline) {}

    DateTime GetTime(bool local, bool avoidOnline) const {
        // Wins over `local`, which then has no effect.
        if (avoidOnline) return OfflineTime;
        return local ? LocalTime : GMTTime;
    }

    TimeState operator+(TimeSpan span) const {
        return {LocalTime + span, GMTTime + span, OfflineTime + span};
    }
    TimeState operator-(TimeSpan span) const { return *this + -span; }
    friend TimeState operator+(TimeSpan span, const TimeState& state) { return state + span; }
    friend TimeState operator-(TimeSpan span, const TimeState& state) { return state - span; }

    void Fields(Archive& ar) {
        // The stored keys differ from the member names, and a renamed key would no longer match
        // records written earlier.
        ar.Field("_LocalLong", LocalTime);
        ar.Field("_sessionFinished_binary", OfflineTime);
        ar.Field("_GMTLong", GMTTime);
    }
};

}  // namespace game
