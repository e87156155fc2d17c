/*
 * Raises a shared tick at the start of each wall-clock period and works out how far an online
 * clock is from the device's. Initialize sets the tick times and starts the Tick routine.
 * GetOnlineTime answers from the stored offset when it can, otherwise through QueryOnlineTime,
 * which reads the date header of a web answer and keeps the new offset for later calls. Failures
 * leave the stored offset untouched.
 */
#include "game/foundation/TimeSystem/TimeSystem.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "game/foundation/core/Trace.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TimeSpan LengthOf(TimeSystemUpdatePeriodEnum period) {
    switch (period) {
        case TimeSystemUpdatePeriodEnum::EveryFrame: return 0s;
        case TimeSystemUpdatePeriodEnum::EveryMinute: return 1min;
        case TimeSystemUpdatePeriodEnum::EveryHour: return 1h;
        default: return 1s;
    }
}

DateTime TickTime(DateTime moment, TimeSpan period) {
    // Goes back to the start of the period: 10:37:42 becomes 10:37:00 for a minute and 10:00:00
    // for an hour. A zero period is kept apart because a remainder by zero is undefined.
    return period == 0s ? moment : moment - moment.TimeOfDay() % period;
}

DateTime_Online OnlineAt(DateTime now, TimeSpan offset) {
    return {(now + offset).ToUniversalTime(), now + offset, now};
}

void AnswerOffline(const TimeSystem::OnlineTimeCallback& callback) {
    const DateTime now = DateTime::Now();
    Call(callback, DateTime_Online{now, now, now}, TimeType::Offline);
}

void WarnAndAnswerOffline(const TimeSystem::OnlineTimeCallback& callback, const char* error) {
    Trace::LogWarningFormat(
        "TimeSystem: Warning when reaching Online Time, device might be offline, using local time. ERROR => "
        "{0}",
        error);
    AnswerOffline(callback);
}

std::optional<DateTime> DateOf(const platform::HttpResponse& response) {
    if (!response.Headers.contains("date")) return std::nullopt;
    std::istringstream text(response.Headers.at("date"));
    // The day and month names in the header are English, so the text must not be parsed by the
    // user's locale.
    text.imbue(std::locale::classic());
    std::tm date{};
    std::string zone;
    if (!(text >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S") >> zone) || zone != "GMT")
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
    return DateTime::FromCalendar(
        {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec},
        DateTime::Kind::Utc);
}

}  // namespace

void TimeSystem::Initialize(const std::shared_ptr<const TimeSystemSettings>& mySettings) {
    // Only the flag is cleared. The next GetOnlineTime cannot use the stored offset, but GMTOffset
    // and CreateFakeGMTTime still give the last one.
    onlineOffsetsUpdated = false;
    if (mySettings) settings_ = *mySettings;
    GameStartedAt = DateTime::Now();
    // Needs the settings copied above, and must come before the routine starts, since Tick
    // measures its first wait from LastTickTime.
    FirstTickAt = LastTickTime = TickTime(GameStartedAt, LengthOf(UpdatePeriod()));
    StartRoutine(Tick());
}

Routine TimeSystem::Tick() {
    const TimeSpan period = LengthOf(UpdatePeriod());
    while (true) {
        // Each frame looks at the clock, but a screen at rest need not wake before the next tick is due.
        const std::chrono::duration<float> untilTick = LastTickTime + period - DateTime::Now();
        // With a period of 1 s and the last tick at 10:00:00, a clock at 10:00:00.4 gives a wait
        // of 0.6 s. The lower bound covers a tick that is overdue, the upper one a clock that was
        // set back, which would otherwise ask for more than a whole period.
        co_await NextFrame(std::clamp(untilTick.count(), 0.0f, std::chrono::duration<float>(period).count()));
        const DateTime now = DateTime::Now();
        // A clock that was set back ticks too, or the game's timers would stand until it had caught up.
        if (now >= LastTickTime && now - LastTickTime < period) continue;
        // Aligns to the clock instead of adding one period, so missed ticks are not made up: with
        // minutes, waking at 10:07:20 after the tick of 10:02 gives a single tick for 10:07:00.
        LastTickTime = TickTime(now, period);
        Log::Guard([] { OnTimerUpdate.Raise(LastTickTime); });
    }
}

void TimeSystem::GetOnlineTime(OnlineTimeCallback callback, bool forceUpdate) {
    // Comes before the network check, so a known offset serves even while the device is offline.
    if (onlineOffsetsUpdated && !forceUpdate) {
        Call(callback, OnlineAt(DateTime::Now(), onlineOffset_), TimeType::GMT);
    } else if (!platform::Get<platform::Device>().InternetReachable()) {
        AnswerOffline(callback);
    } else if (!i() || i()->settings_.OnlineTime_Url.empty()) {
        WarnAndAnswerOffline(callback, "Send Web Request");
    } else {
        i()->StartRoutine(i()->QueryOnlineTime(std::move(callback)));
    }
}

Routine TimeSystem::QueryOnlineTime(OnlineTimeCallback callback) {
    // Shared with the HTTP callback, which may still fire after a time-out has ended this routine.
    const auto response = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::Get<platform::Http>().Get({settings_.OnlineTime_Url},
                                        [response](const auto& answer) { *response = answer; });
    const double deadline = Time::Now() + settings_.OnlineTime_TimeOut;
    co_await Until([&] { return *response || Time::Now() > deadline; });

    // Looks at the answer and not at the clock, so one that arrives just as the deadline passes
    // still counts.
    if (!*response) co_return WarnAndAnswerOffline(callback, "timeout");
    if (!(*response)->Ok()) co_return WarnAndAnswerOffline(callback, "network");
    const std::optional<DateTime> date = DateOf(**response);
    if (!date) co_return WarnAndAnswerOffline(callback, "date_extraction");

    const DateTime now = DateTime::Now();
    // Online 12:00:05 against 12:00:02 on the device gives +3 s. The same `now` serves below, so
    // the first answer is exactly the date received.
    onlineOffset_ = *date - now;
    onlineOffsetsUpdated = true;
    Call(callback, OnlineAt(now, onlineOffset_), TimeType::GMT);
}

TimeState TimeSystem::CreateFakeGMTTime(TimeSpan otherOffset) {
    // `otherOffset` is added to the device's time before the online offset, so OfflineTime moves
    // along with the other two.
    return TimeState(OnlineAt(DateTime::Now() + otherOffset, onlineOffset_));
}

}  // namespace game
