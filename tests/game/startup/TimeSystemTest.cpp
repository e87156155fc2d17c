/*
 * Tests the clock that ticks on whole periods and the online time read from a server's Date
 * header. Start sets the wall clock, listens for ticks and only then initializes the system; the
 * frames that follow move the clock. Ask collects answers, which arrive once the workers have
 * finished, and a failed request falls back on the device's time.
 */
#include "game/foundation/TimeSystem/TimeSystem.h"

#include "support/DesktopTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/Reports.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;

class TimeSystemTest : public test::DesktopTest {
protected:
    void Start(const TimeSystemSettings& settings) {
        // Starting at 0.7 seconds puts the first quarter of a second at 0.95, just short of a
        // tick; another 1.1 leads to 2.05 and two ticks.
        Time::SetWallClock(kTen + 700ms);
        TimeSystem::OnTimerUpdate.AddUnowned(
            [this](DateTime time) { Ticks.push_back(time - DateTime::FromWallClock(kTen)); });
        Scenes::ActiveRoot().AddChild("Clock").Add<TimeSystem>().Initialize(
            std::make_shared<TimeSystemSettings>(settings));
    }

    void Ask(bool force = true) {
        TimeSystem::GetOnlineTime(
            [this](const DateTime_Online& time, TimeType type) {
                Answers.push_back(type);
                Last = time;
            },
            force);
    }

    static constexpr Time::WallTime kTen = std::chrono::sys_days(2030y / 1 / 1) + 10h;
    std::vector<TimeSpan> Ticks;
    std::vector<TimeType> Answers;
    DateTime_Online Last;
    test::LogCapture Log;
};

TEST_F(TimeSystemTest, TicksOnceForEachNewSecondAndOnceForAJumpEitherWay) {
    Start({});
    test::RunFor(0.25f);
    EXPECT_TRUE(Ticks.empty());
    test::RunFor(1.1f);
    for (const auto jump : {500s, -500s}) {
        Time::SetWallClock(kTen + jump);
        test::RunFrames(3);
    }
    // A jump of 500 seconds gives one tick with the new time, not one for each second passed over.
    EXPECT_THAT(Ticks, ElementsAre(1s, 2s, 500s, -500s));
}

TEST_F(TimeSystemTest, ALongerPeriodTicksOnItsBoundaryAndOutlivesAFailingListener) {
    Start({TimeSystemUpdatePeriodEnum::EveryMinute});
    TimeSystem::OnTimerUpdate.AddUnowned([] { throw std::runtime_error("late"); });
    // Frames of 7 seconds land at 63.7 and 126.7, yet the ticks carry the exact minutes. The
    // second of them shows that the listener that throws has not stopped the clock.
    test::RunFrames(20, 7);
    EXPECT_THAT(Ticks, ElementsAre(1min, 2min));
}

TEST_F(TimeSystemTest, TheOnlineTimeComesFromTheDateHeaderAndIsThenKnown) {
    test::LoopbackServer server;
    Start({.OnlineTime_Url = server.Serve("/", {.Headers = {{"Date", "Tue, 05 Mar 2030 12:34:56 GMT"}}})});
    Ask(false);
    FinishWorkers();
    EXPECT_EQ(Last.GMT.ToCalendar(), (DateTime::Calendar{2030, 3, 5, 12, 34, 56}));
    test::RunFrames(1, 2);
    Ask(false);
    // The known time runs on with the clock, from 56 to 58, without another request.
    EXPECT_EQ(Last.GMT.ToCalendar().Second, 58);
    EXPECT_THAT(Answers, ElementsAre(TimeType::GMT, TimeType::GMT));
    EXPECT_EQ(server.Requests("/"), 1);

    // Three hours ahead less one leaves two, and that offset has to survive being stored.
    const auto stored = FromJson<TimeState>(ToJson(TimeSystem::CreateFakeGMTTime(3h) - 1h));
    EXPECT_EQ(stored.GetTime(false, false), Last.GMT + 2h);
    EXPECT_EQ(stored.GetTime(true, true), DateTime::Now() + 2h);
}

TEST_F(TimeSystemTest, EveryFailureAnswersOnceWithTheDevicesTime) {
    const test::Reports reports;
    test::LoopbackServer server;
    Start({.OnlineTime_Url = server.Url("/")});
    Ask();
    FinishWorkers();
    // The header is present but incomplete, so the request succeeds and reading the date fails.
    server.Serve("/", {.Headers = {{"Date", "Tue, 05 Mar"}}});
    Ask();
    FinishWorkers();
    server.Serve("/", {.Stalls = true});
    Ask();
    test::RunFor(5.1f);
    // Frees the stalled request so that its worker can end; its late reply must not add a fifth
    // answer.
    server.Release();
    FinishWorkers();
    // Being offline gives an answer but no warning, hence four answers and three warnings.
    Desktop.Device.Online = false;
    Ask();

    EXPECT_EQ(Answers, std::vector(4, TimeType::Offline));
    EXPECT_EQ(Last.GMT, DateTime::Now());
    EXPECT_THAT(reports.Warnings,
                ElementsAre(EndsWith("network"), EndsWith("date_extraction"), EndsWith("timeout")));
}

}  // namespace
}  // namespace game
