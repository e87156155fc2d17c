// What a window at rest asks the engine: how long it may sleep, and what ends the sleep.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"

namespace engine {
namespace {

using test::RunFrames;

constexpr float kForever = 1e30f;

struct Host : Component {};

Host& NewHost() {
    return Scenes::ActiveRoot().AddChild("host").Add<Host>();
}

Routine WaitFor(Wait wait, std::shared_ptr<int> resumed) {
    co_await wait;
    ++*resumed;
}

Routine WaitSeconds(float seconds, std::shared_ptr<int> resumed) {
    co_await Seconds(seconds);
    ++*resumed;
}

Routine WaitUntil(std::shared_ptr<bool> flag, std::shared_ptr<int> resumed) {
    const auto holds = [&flag] { return *flag; };
    co_await Until(holds);
    ++*resumed;
}

TEST(Rest, NothingToDoSleepsUntilInput) {
    RunFrames(2);
    EXPECT_GE(App::SecondsToNextFrame(), kForever);
}

TEST(Rest, ARoutineWakesTheScreenForItsTimerInFullEvenAfterALongRest) {
    auto resumed = std::make_shared<int>(0);
    NewHost().StartRoutine(WaitSeconds(3, resumed));
    RunFrames();
    EXPECT_NEAR(App::SecondsToNextFrame(), 3 - test::kFrame, 1e-3);

    // The window sleeps the three seconds and then runs one frame, which must find the wait over.
    App::RunFrame(3, {}, 3 - test::kFrame);
    EXPECT_EQ(*resumed, 1);
    EXPECT_GE(App::SecondsToNextFrame(), kForever);
}

TEST(Rest, AFrameWaitNeedsTheNextFrameUnlessItMayBeSlow) {
    for (const float slowness : {0.0f, 0.25f}) {
        auto resumed = std::make_shared<int>(0);
        Host& host = NewHost();
        host.StartRoutine(WaitFor(slowness > 0 ? NextFrame(slowness) : NextFrame(), resumed));
        EXPECT_NEAR(App::SecondsToNextFrame(), slowness, 1e-4);
        RunFrames();
        EXPECT_EQ(*resumed, 1) << "a slow frame wait still resumes in the next frame that runs";
        host.Owner().Destroy();
        RunFrames();
    }
}

TEST(Rest, AConditionWakesTheScreenOnceItHolds) {
    auto flag = std::make_shared<bool>(false);
    auto resumed = std::make_shared<int>(0);
    NewHost().StartRoutine(WaitUntil(flag, resumed));
    RunFrames(2);
    EXPECT_TRUE(App::TestsConditions());
    EXPECT_GE(App::SecondsToNextFrame(), kForever);

    *flag = true;
    EXPECT_EQ(App::SecondsToNextFrame(), 0);
    RunFrames();
    EXPECT_EQ(*resumed, 1);
    EXPECT_FALSE(App::TestsConditions());
}

std::atomic<int> wakes = 0;

TEST(Rest, WorkPostedFromAnotherThreadWakesTheScreen) {
    MainThread::SetWaker([] { ++wakes; });
    bool ran = false;
    std::thread([&] { MainThread::Post([&] { ran = true; }); }).join();
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(App::SecondsToNextFrame(), 0);
    RunFrames();
    EXPECT_TRUE(ran);
    EXPECT_GE(App::SecondsToNextFrame(), kForever);
    MainThread::SetWaker(nullptr);
}

TEST(Rest, AnAnimationAsksForFramesAtItsOwnPaceUntilItsClipEnds) {
    Object& object = Scenes::ActiveRoot().AddChild("animated");
    auto& animator = object.Add<Animator>();
    animator.RestingStep = 0.1f;
    const Curve grow{{0, 1}, {0.5f, 2}};
    animator.Layers = {
        {.States = {{.Name = "grow", .Length = 0.5f, .Tracks = {Track::Scale(object, grow)}}}}};
    RunFrames();
    // The next step falls on a beat of its length on the real clock, at least half a step ahead.
    const float wait = App::SecondsToNextFrame();
    EXPECT_GE(wait, 0.05f - 1e-4f);
    EXPECT_LE(wait, 0.15f + 1e-4f);
    EXPECT_NEAR(std::remainder(Time::RealNow() + wait, 0.1), 0, 1e-4);
    RunFrames(40);
    EXPECT_GE(App::SecondsToNextFrame(), kForever);
}

TEST(Rest, DecorationsWhoseStepsDivideOneAnotherShareTheirFrames) {
    const Curve pulse{{0, 1}, {1, 2}};
    // The second starts a moment after the first, out of step with it.
    for (const float step : {0.05f, 0.1f}) {
        Object& object = Scenes::ActiveRoot().AddChild("animated");
        auto& animator = object.Add<Animator>();
        animator.RestingStep = step;
        animator.Layers = {
            {.States = {
                 {.Name = "pulse", .Length = 1, .Tracks = {Track::Scale(object, pulse)}, .Loop = true}}}};
        RunFrames(1, 0.02f);
    }
    // Each frame comes when the quicker one is due, and the slower one is never due a moment after it.
    for (int frame = 0; frame < 30; ++frame) {
        const float wait = App::SecondsToNextFrame();
        EXPECT_NEAR(std::remainder(Time::RealNow() + wait, 0.05), 0, 1e-4) << "frame " << frame;
        EXPECT_GE(wait, 0.025f - 1e-4f) << "frame " << frame;
        RunFrames(1, wait);
    }
}

TEST(Rest, OnlyARealChangeOfSizeRefitsTheScreen) {
    int raised = 0;
    Host& host = NewHost();
    Screen::OnResized.Add(&host, [&] { ++raised; });
    Screen::Resize(Screen::Width(), Screen::Height());
    EXPECT_EQ(raised, 0);
    Screen::Resize(Screen::Height(), Screen::Width());
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace engine
