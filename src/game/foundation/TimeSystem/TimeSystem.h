#pragma once

#include "game/foundation/TimeSystem/TimeState.h"
#include "game/foundation/core/Singleton.h"

namespace game {

enum class TimeSystemUpdatePeriodEnum { EveryFrame, EverySecond, EveryMinute, EveryHour };

/// Where a time came from.
enum class TimeType { Offline, Local, GMT };

struct TimeSystemSettings {
    TimeSystemUpdatePeriodEnum TimerUpdate = TimeSystemUpdatePeriodEnum::EverySecond;
    /// Seconds of game time.
    float OnlineTime_TimeOut = 5;
    /// The web site whose "date" header tells the time. With none, the online query answers as offline.
    std::string OnlineTime_Url;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, TimerUpdate, OnlineTime_TimeOut, OnlineTime_Url); }
};

/// The game's shared tick, which follows the wall clock, and a query of the time online.
class TimeSystem : public SingletonNonPersistant<TimeSystem> {
public:
    using OnlineTimeCallback = std::function<void(const DateTime_Online&, TimeType)>;

    static constexpr const char* prefsPathFromResources = "TimeSystemSettings";

    /// Raised in the first frame of each period, with the time at which that began. A pause of the app, or
    /// a change of the device's clock, gives one tick.
    static inline Signal<DateTime> OnTimerUpdate;
    static inline DateTime GameStartedAt, FirstTickAt, LastTickTime;

    /// Starts the ticks. Null means the default settings.
    void Initialize(const std::shared_ptr<const TimeSystemSettings>& mySettings);
    TimeSystemUpdatePeriodEnum UpdatePeriod() const { return settings_.TimerUpdate; }
    /// In seconds of game time.
    void WaitFor(float time, Action action) { After(time, std::move(action)); }

    /// Calls back once: at once when the offset is known or the device is offline, else when the query has
    /// ended. Every failure gives the device's own time.
    static void GetOnlineTime(OnlineTimeCallback callback, bool forceUpdate = false);
    /// How far the online clock is ahead of the device's; zero while that is not known. Dates compare as
    /// moments, whatever their zone, so both offsets are the same.
    static TimeSpan GMTOffset() { return onlineOffset_; }
    static TimeSpan LocalOffset() { return onlineOffset_; }
    /// Now plus `otherOffset`, by the known offset and without a query.
    static TimeState CreateFakeGMTTime(TimeSpan otherOffset = {});

private:
    Routine Tick();
    Routine QueryOnlineTime(OnlineTimeCallback callback);

    static inline bool onlineOffsetsUpdated = false;
    static inline TimeSpan onlineOffset_{};
    TimeSystemSettings settings_;
};

}  // namespace game
