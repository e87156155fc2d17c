/*
 * Feeds simulated pointer events to a TouchManager and compares what it announces with a short
 * string of symbols, one for each callback in the order of arrival. Stroke() makes even movements
 * whose length and number of frames decide between swipe, drag and neither. The callbacks are
 * static and shared by all managers, which the last test relies on.
 */
#include "game/toolkit/ui/TouchManager.h"

#include "ToolkitTest.h"
#include "game/toolkit/ui/TouchManager_tester.h"

namespace game {
namespace {

constexpr Vec2 kStart{500, 400};
constexpr float kCentimetre = 100;

class TouchManagerTest : public ToolkitTest {
protected:
    TouchManagerTest() {
        // An inch is 2.54 centimetres, so this makes one centimetre exactly 100 pixels.
        Screen::SetDpi(2.54f * kCentimetre);
        Manager = Page.Add<TouchManager>();
        TouchManager::OnTouch.AddUnowned(
            [&](Vec2, SimpleTouchType type) { Events += type == SimpleTouchType::TouchBegin ? '(' : ')'; });
        // The enum value is the index into the string, so the symbols depend on the order of
        // DragType: step, begin, end. The swipe letters below work the same way for the values 0
        // to 4.
        TouchManager::OnDrag.AddUnowned([&](Vec2, Vec2, DragType type) { Events += "-<>"[int(type)]; });
        TouchManager::OnHold.AddUnowned([&] { Events += 'H'; });
        TouchManager::OnSwipeDetected.AddUnowned([&](Swipe way, Vec2) { Events += "?UDLR"[int(way)]; });
    }

    /// Touches, moves left evenly, and lifts.
    void Stroke(float centimetres, int frames) {
        Press(kStart);
        for (int frame = 1; frame <= frames; ++frame) {
            // Counted from the start each time, so the last move lands on the full length without
            // summed rounding.
            MoveTo(kStart - Vec2(centimetres * kCentimetre * float(frame) / float(frames), 0));
        }
        Release();
        RunFrames();
    }

    Ref<TouchManager> Manager;
    /// Brackets for a touch, "<->" for the steps of a drag, H for a hold, and a swipe's initial.
    std::string Events;
};

TEST_F(TouchManagerTest, AStrokeIsJudgedByItsLengthItsSpeedAndTheMode) {
    using enum TouchManagerMode;
    // Length and speed both count: 4 cm in 6 frames is a swipe, 2.9 cm in 6 is too short, and 3.5
    // cm in 13 is slow enough to become a drag. 4.8 cm in 12 frames gives neither at release, but
    // the continuous check finds a swipe in it before the finger lifts.
    const struct {
        TouchManagerMode mode;
        bool continuous, cancelsDrag;
        float centimetres;
        int frames;
        const char* events;
    } cases[] = {
        {SwipeNDrag, false, true, 4, 6, "()L"},         {SwipeNDrag, false, true, 2.9f, 6, "()"},
        {SwipeNDrag, false, true, 3.5f, 13, "(<---)>"}, {SwipeNDrag, false, true, 4.8f, 12, "()"},
        {SwipeNDrag, true, true, 4.8f, 12, "(L)"},      {SwipeNDrag, true, false, 4.8f, 12, "(L<--)>"},
        {OnlySwipe, true, true, 4, 40, "(L)"},          {OnlySwipe, false, true, 4, 40, "()"},
        {OnlyDrag, false, true, 4, 3, "(<--)>"},
    };
    for (const auto& stroke : cases) {
        Manager->Mode = stroke.mode;
        Manager->ContinuousSwipeCheck = stroke.continuous;
        Manager->CancelDragAfterSwipe = stroke.cancelsDrag;
        Stroke(stroke.centimetres, stroke.frames);
        EXPECT_EQ(std::exchange(Events, {}), stroke.events) << "case " << &stroke - cases;
    }
}

TEST_F(TouchManagerTest, OnlyAFingerThatNeverMovedHoldsAndOnlyOnce) {
    Press(kStart);
    // The hold must not come yet at 0.9 seconds. The loop below then waits for it, and its limit
    // of 2 seconds keeps a missing hold from running forever.
    RunFor(0.9f);
    EXPECT_EQ(Events, "(");
    while (Events == "(" && Time::Now() < 2) RunFrames();
    MoveTo(kStart + 1.f);
    RunFor(2);
    Release();
    EXPECT_EQ(std::exchange(Events, {}), "(H)");

    Press(kStart);
    // A single pixel of movement before the hold is due rules it out for the rest of the touch.
    MoveTo(kStart + 1.f);
    RunFor(2);
    EXPECT_EQ(Events, "(");
}

TEST_F(TouchManagerTest, ACancelledTouchEndsItsDragAndIsNoSwipe) {
    for (const auto mode : {TouchManagerMode::OnlyDrag, TouchManagerMode::SwipeNDrag}) {
        Manager->Mode = mode;
        Press(kStart);
        MoveTo({0, kStart.y});
        // Cancelling closes a running drag with '>' but announces no end of touch, hence no ')'.
        // In the second mode the same 5 cm jump would be long enough for a swipe, yet nothing
        // follows the '('.
        Send(Input::CancelEvent{});
    }
    EXPECT_EQ(Events, "(<>(");
}

TEST_F(TouchManagerTest, Directions) {
    using enum TouchDirectionsForSwipe;
    // Angles run counter-clockwise from the right. With four directions the sectors are not equal:
    // 35 degrees is already Up, although it lies nearer to the right. With two directions only one
    // axis counts, so -5 degrees is Down.
    const std::tuple<TouchDirectionsForSwipe, float, Swipe> cases[] = {
        {fourDirections, 25, Swipe::Right},       {fourDirections, 35, Swipe::Up},
        {fourDirections, 225, Swipe::Down},       {eightDirections, 20, Swipe::Right},
        {eightDirections, 45, Swipe::UpRight},    {eightDirections, 210, Swipe::DownLeft},
        {horizontalDirections, 100, Swipe::Left}, {verticalDirections, -5, Swipe::Down},
    };
    for (const auto& [directions, degrees, swipe] : cases) {
        Manager->touchDirectionsForSwipe = directions;
        const Vec2 way(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        EXPECT_EQ(Manager->GetSwipeDirByTouch(way * 300.f), swipe) << degrees;
    }
}

TEST_F(TouchManagerTest, TheTesterLogsEachEventOnceWhateverTheNumberOfManagers) {
    Page.Add<TouchManager>();
    Page.Add<TouchManager_tester>();
    Lines log;
    const auto earlier = Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    Stroke(4, 5);
    // The sink writes into the local `log`, so the earlier one is put back before that goes out of
    // scope.
    Log::SetSink(earlier);
    EXPECT_THAT(log, ElementsAre("Touch Begin at (500.0, 400.0)", "Touch ended at (100.0, 400.0)",
                                 "SWIPE: Left vel: (-40.0, 0.0)"));
}

}  // namespace
}  // namespace game
