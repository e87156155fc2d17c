#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/Time.h"

namespace engine {
class Archive;
}

namespace game {

/// A length of time in ticks of 100 ns. The coarser `std::chrono` durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment of the years 1 to 9999; arithmetic stops at those ends. The kind only decides how the moment
/// reads on a calendar: comparing and subtracting go by universal time, so a change of time zone or of
/// daylight saving never reorders two moments. In a record it is stored in the 64-bit date encoding.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// What a calendar and a clock show. Months and days count from 1.
    struct Calendar {
        int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

        bool operator==(const Calendar&) const = default;
    };

    /// The smallest date, 0001-01-01 00:00.
    DateTime() = default;

    /// The engine's wall clock, as local time.
    static DateTime Now() { return FromWallClock(engine::Time::WallClock()); }
    static DateTime UtcNow() { return Now().ToUniversalTime(); }
    static DateTime FromWallClock(engine::Time::WallTime time, Kind kind = Kind::Local);
    /// A field beyond its range carries over, as day 32 does into the next month.
    static DateTime FromCalendar(const Calendar& calendar, Kind kind = Kind::Local);

    /// The 64-bit date encoding: the kind in bits 62 and 63, and below them the universal ticks since
    /// 0001-01-01 00:00.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;
    void Transfer(engine::Archive& ar);

    Kind GetKind() const { return kind_; }
    DateTime ToLocalTime() const { return {ticks_, Kind::Local}; }
    DateTime ToUniversalTime() const { return {ticks_, Kind::Utc}; }
    /// Held within the years that the system's clock can tell.
    engine::Time::WallTime ToWallClock() const;

    /// In the device's time zone for a local time.
    Calendar ToCalendar() const;
    /// By a pattern of `strftime`, such as "%d/%m/%Y %H:%M".
    std::string Format(const char* pattern) const;
    /// How far the calendar reading is ahead of universal time.
    TimeSpan UtcOffset() const;
    /// The time since midnight that the clock shows.
    TimeSpan TimeOfDay() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return ticks_ - earlier.ticks_; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    DateTime(TimeSpan ticks, Kind kind);

    TimeSpan ticks_{0};
    Kind kind_ = Kind::Unspecified;
};

}  // namespace game
