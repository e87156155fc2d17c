/*
 * Pins the 64-bit form of a date, which counts ticks of 100 nanoseconds from the year 1 and keeps
 * the kind in the top two bits, and its conversion between universal, local and calendar time. TZ
 * sets the device's zone, with signs reversed: EAST-2 is two hours ahead.
 */
#include "game/foundation/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace game {
namespace {

using namespace std::chrono_literals;
using Kind = DateTime::Kind;

constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();

TEST(DateTime, ALocalTimeIsStoredAsUniversalTicksAndReadInTheDevicesZone) {
    ::setenv("TZ", "EAST-2", 1);
    engine::Time::SetWallClock(engine::Time::WallTime(23h + 300ns));
    // The 300 nanoseconds are 3 ticks.
    const std::int64_t ticks = kTicksAtUnixEpoch + TimeSpan(23h).count() + 3;
    EXPECT_EQ(DateTime::Now().ToBinary(), kLocalBit | ticks);
    EXPECT_EQ(DateTime::UtcNow().ToBinary(), std::int64_t{1} << 62 | ticks);
    EXPECT_EQ(DateTime::Now().Format("%d/%m/%Y %H:%M"), "02/01/1970 01:00");
    EXPECT_EQ(DateTime::Now().TimeOfDay(), 1h + TimeSpan(3));
    EXPECT_EQ(DateTime::FromCalendar({1970, 1, 2, 1}) + TimeSpan(3), DateTime::Now());

    ::setenv("TZ", "WEST5", 1);
    const DateTime read = DateTime::FromBinary(kLocalBit | ticks);
    // The same instant, 23:00 universal time, read five hours behind.
    EXPECT_EQ(read.ToCalendar(), (DateTime::Calendar{1970, 1, 1, 18}));
    EXPECT_EQ(read.ToWallClock(), engine::Time::WallClock());
    EXPECT_EQ(DateTime::FromBinary(ticks).GetKind(), Kind::Unspecified);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    // All bits set gives more ticks than the calendar holds, so the value is held at its last
    // moment.
    const DateTime last = DateTime::FromBinary(-1).ToUniversalTime();
    EXPECT_EQ(last.ToCalendar(), (DateTime::Calendar{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(last + TimeSpan::max(), last);
    EXPECT_GT(last.ToWallClock(), engine::Time::WallClock());
    EXPECT_EQ((DateTime() - 1h).ToBinary(), 0);
}

}  // namespace
}  // namespace game
