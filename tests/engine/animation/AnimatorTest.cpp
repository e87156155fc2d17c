/*
 * Drives an Animator through frames of known length and checks where it moves a door, which state
 * it is in and how often its events fire. The fixture's door goes from "closed" to "opening" once
 * the parameter "open" is true, slides from 0 to 8 within a second, fires its event at the end of
 * that second and comes to rest in "open".
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/Frames.h"

namespace engine {
namespace {

using test::RunFrames;

struct AnimatorTest : testing::Test {
    // Must stay declared before the animator, which is added to it as the members are initialised.
    Object& door = Scenes::ActiveRoot().AddChild("door");
    Animator& animator = door.Add<Animator>();
    int opened = 0;
    Action whenOpened;

    AnimatorTest() {
        // Looks up whenOpened only when the event fires, so a test can set it after the fixture is
        // built.
        const auto arrive = [this] {
            ++opened;
            Call(whenOpened);
        };
        animator.AddParameter("open");
        animator.Layers = {{.States = {{"closed"},
                                       {"opening", 1, {Track::X(door, {{0, 0}, {1, 8}})}, {{1, arrive}}},
                                       {"open"}},
                            .Transitions = {{"closed", "opening", {{"open", true}}},
                                            {.From = "opening", .To = "open", .AtEnd = true}}}};
    }
    // Its door must not open on into the next test, with a count that is gone.
    ~AnimatorTest() override {
        // The time scale is shared by all tests, and one of them sets it to 0.
        Time::Scale = 1;
        door.Destroy();
        RunFrames();
    }
};

TEST_F(AnimatorTest, FollowsItsParametersAtItsSpeedAndFiresEventsOnce) {
    animator.Speed = 2;
    animator.SetBool("open", true);
    // Four frames of 1/16 second at double speed are half a second of the state, so the door is
    // halfway, at 4.
    RunFrames(4, 0.0625f);
    EXPECT_FLOAT_EQ(door.Position.x, 4);
    EXPECT_EQ(opened, 0);
    RunFrames(20, 0.0625f);
    EXPECT_FLOAT_EQ(door.Position.x, 8);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(animator.CurrentState()->Name, "open");
}

TEST_F(AnimatorTest, AnAnimatorAtRestWakesForAParameterOrAPlay) {
    RunFrames(10, 0.0625f);
    animator.SetBool("open", true);
    RunFrames(20, 0.0625f);
    EXPECT_EQ(animator.CurrentState()->Name, "open");
    EXPECT_FLOAT_EQ(door.Position.x, 8);
    // At rest in its last state, it leaves the door where others put it, until it plays again.
    door.Position.x = 3;
    RunFrames(10, 0.0625f);
    EXPECT_FLOAT_EQ(door.Position.x, 3);
    // "open" has no track of its own; playing "opening" again moves the door from the start and
    // fires the event a second time.
    animator.Play("opening");
    RunFrames(20, 0.0625f);
    EXPECT_EQ(opened, 2);
    EXPECT_FLOAT_EQ(door.Position.x, 8);
}

TEST_F(AnimatorTest, OnlyRealTimeRunsWhileTheGameIsStopped) {
    Time::Scale = 0;
    animator.Play("opening");
    test::RunFor(2);
    EXPECT_EQ(opened, 0);
    animator.RunsOn = Clock::Real;
    test::RunFor(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheObjectWhichStartsItAfresh) {
    whenOpened = [&] { door.SetActive(false); };
    animator.SetBool("open", true);
    test::RunFor(2);
    door.SetActive(true);
    test::RunFor(2);
    EXPECT_EQ(opened, 1);
    // Had the parameter stayed true, the door would have opened again within these two seconds, so
    // it too is reset.
    EXPECT_EQ(animator.CurrentState()->Name, "closed");
}

TEST_F(AnimatorTest, LayersRunSideBySideAndALoopFiresEveryRound) {
    int rounds = 0;
    // A round lasts 0.25 seconds with its event in the middle, so the 16 frames, one second in
    // all, fire it at 0.125, 0.375, 0.625 and 0.875.
    animator.Layers.push_back({.States = {{"hum", 0.25f, {}, {{0.125f, [&] { ++rounds; }}}, true}}});
    animator.Play("opening");
    RunFrames(16, 0.0625f);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace engine
