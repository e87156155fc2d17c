/*
 * Keeps each moment as universal 100 ns ticks since the year 1 and converts it to and from the
 * wall clock, calendar fields, text and the 64-bit record form. The values built here pass through
 * the private constructor, which holds them in range. Calendar readings go through BreakDown,
 * where the kind picks local time or UTC; the ticks themselves are never shifted by a zone.
 */
#include "game/foundation/core/DateTime.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/resources/Archive.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year{1} / January / 1;
constexpr TimeSpan kUnixEpoch = sys_days{} - kFirstDay;
// One tick before the year 10000, the last moment a date can hold.
constexpr TimeSpan kLastTick = sys_days{year{10000} / January / 1} - kFirstDay - TimeSpan{1};
constexpr int kKindShift = 62;
constexpr int kFirstTmYear = 1900;

std::tm BreakDown(TimeSpan ticks, DateTime::Kind kind) {
    // Rounding down matters before 1970: half a second before the epoch belongs to second -1,
    // while truncation would give 0.
    const std::time_t unixTime = floor<seconds>(ticks - kUnixEpoch).count();
    std::tm fields{};
    if (kind == DateTime::Kind::Local) {
        ::tzset();  // The device may have moved to another time zone.
        ::localtime_r(&unixTime, &fields);
    } else {
        ::gmtime_r(&unixTime, &fields);
    }
    return fields;
}

}  // namespace

DateTime::DateTime(TimeSpan ticks, Kind kind)
    : ticks_(std::clamp(ticks, TimeSpan{0}, kLastTick)), kind_(kind) {}

DateTime DateTime::FromWallClock(engine::Time::WallTime time, Kind kind) {
    return {floor<TimeSpan>(time.time_since_epoch()) + kUnixEpoch, kind};
}

DateTime DateTime::FromCalendar(const Calendar& calendar, Kind kind) {
    std::tm fields{.tm_sec = calendar.Second,
                   .tm_min = calendar.Minute,
                   .tm_hour = calendar.Hour,
                   .tm_mday = calendar.Day,
                   .tm_mon = calendar.Month - 1,
                   .tm_year = std::clamp(calendar.Year, 1, 9999) - kFirstTmYear,
                   .tm_isdst = -1};
    return {seconds{kind == Kind::Local ? std::mktime(&fields) : ::timegm(&fields)} + kUnixEpoch, kind};
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const TimeSpan ticks(bits & ((std::uint64_t{1} << kKindShift) - 1));
    // Two bits can also hold 3, which no kind has; it is read as Local.
    return {ticks, std::min(static_cast<Kind>(bits >> kKindShift), Kind::Local)};
}

std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift) | ticks_.count();
}

void DateTime::Transfer(engine::Archive& ar) {
    std::int64_t binary = ToBinary();
    ar.Value(binary);
    *this = FromBinary(binary);
}

engine::Time::WallTime DateTime::ToWallClock() const {
    // A system clock that counts 64-bit nanoseconds reaches about 292 years either side of 1970,
    // so a date such as the year 1 must be clamped before the conversion overflows.
    constexpr auto kReach = floor<TimeSpan>(system_clock::duration::max());
    return engine::Time::WallTime(std::clamp(ticks_ - kUnixEpoch, -kReach, kReach));
}

DateTime::Calendar DateTime::ToCalendar() const {
    const std::tm t = BreakDown(ticks_, kind_);
    return {t.tm_year + kFirstTmYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = BreakDown(ticks_, kind_);
    std::array<char, 128> text;
    // strftime returns 0 when the text and its terminator don't fit in 128 characters, and the
    // result is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

TimeSpan DateTime::UtcOffset() const {
    return seconds{BreakDown(ticks_, kind_).tm_gmtoff};
}

TimeSpan DateTime::TimeOfDay() const {
    const TimeSpan shown = ticks_ + UtcOffset();
    // Rounding down keeps the result within a day even when a zone behind UTC makes the shown time
    // negative near the first date.
    return shown - floor<days>(shown);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span first keeps the sum within 64 bits; the constructor then clamps the sum
    // itself.
    return {ticks_ + std::clamp(span, -kLastTick, kLastTick), kind_};
}

}  // namespace game
