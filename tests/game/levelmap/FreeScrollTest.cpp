/*
 * Plays drags, flicks, pinches and wheel turns on the freely scrolling level map and compares the
 * camera's place, size and glide with what each gesture should give. Zooming blocks glides for a
 * second, so the flick tests first wait until the last zoom is older than that. The first fixture
 * scrolls a column of pages; the second lays the same pages out in a row, sets its own size limits
 * and raises the menu's start event again before it goes to a page.
 */
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "support/MapJourneys.h"

namespace test {
namespace {

using namespace game;
using Skip = LevelsMenuScrollManager::PlayerCanSkipEnum;

constexpr float kPixelsPerUnit = 960 / LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH;
/// The map's largest camera size in its column, where the view is one page.
constexpr float kLargest = LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH / 2;
/// What a notch of the wheel does to the camera size at the map's pinch speed.
constexpr float kNotch = 0.4f;

/// The level map with free scrolling, in the middle of its column of pages, where glides may start.
class FreeScroll : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartAtMenu(*this);
        OpenFreeMap(*this);
        ResetTo(2);
    }

    static LevelsMenuScrollManager& Scroller() { return MapScroller(); }
    static Vec2 CameraAt() { return Scroller().Owner().WorldPosition(); }
    static Camera& MapCamera() { return *Scroller().Owner().Get<Camera>(); }
    static Vec2 WorldAt(Vec2 pixel) { return MapCamera().ScreenToWorld(pixel); }
    // The camera's movement per frame in world units, zero when no glide runs; added up over the
    // frames it gives the distance glided.
    static Vec2 Glide() { return Scroller().InertiaCurrentPotency(); }

    /// On `page` at the largest size, with the camera at rest and no pinch in the last second.
    void ResetTo(int page) {
        Scroller().GoTo_Instant(page, LevelsMenuScrollManager::kMaxZoom);
        Wait(1.1f);
    }
    /// The finger moves by `step` pixels in each of `frames` frames, then lifts.
    void Flick(Vec2 from, Vec2 step, int frames = 6) {
        Press(from);
        // The finger lifts straight after its last move, with no frames at rest between, so that
        // the release still has speed to hand to the glide.
        for (int frame = 1; frame <= frames; ++frame) MoveTo(from + step * static_cast<float>(frame));
        Release();
    }
    /// The glide's speed after each frame from now until it ends.
    std::vector<Vec2> GlideToTheEnd() {
        std::vector<Vec2> speeds;
        // The first entry is the speed at the moment of the call, before any further frame. The
        // limit of 600 frames ends the loop if a glide never dies out.
        for (int frame = 0; Glide() != Vec2(0) && frame < 600; ++frame, Step()) speeds.push_back(Glide());
        return speeds;
    }
    static void ExpectTheViewInsideTheBounds() {
        const Rect view = MapCamera().View(), bounds = Scroller().bounds();
        EXPECT_GE(view.Min().x, bounds.Min().x - 0.02f);
        EXPECT_GE(view.Min().y, bounds.Min().y - 0.02f);
        EXPECT_LE(view.Max().x, bounds.Max().x + 0.02f);
        EXPECT_LE(view.Max().y, bounds.Max().y + 0.02f);
    }
};

TEST_F(FreeScroll, ADragHoldsTheMapUnderTheFingerAndAStillReleaseDoesNotGlide) {
    const Vec2 finger(270, 300);
    // The world point under the finger before the press. The map is held if this same point lies
    // under the finger's new pixel later on.
    const Vec2 grabbed = WorldAt(finger);
    Press(finger);
    MoveTo(finger + Vec2(0, 300), 0.1f);
    // The finger now rests for 30 frames while the camera catches up. Dragging up moves the camera
    // down, so its lowest height on the way shows whether it overshot.
    float lowest = CameraAt().y;
    for (int frame = 0; frame < 30; ++frame, Step()) lowest = std::min(lowest, CameraAt().y);
    EXPECT_NEAR(WorldAt(finger + Vec2(0, 300)).y, grabbed.y, 0.01f);
    EXPECT_GT(lowest, CameraAt().y - 0.01f) << "the camera went past the finger";

    // The finger covered 300 pixels but has been still since, so the release carries no speed.
    Release();
    EXPECT_EQ(Glide(), Vec2(0));
    Wait(0.5f);
    EXPECT_NEAR(WorldAt(finger + Vec2(0, 300)).y, grabbed.y, 0.01f);
}

TEST_F(FreeScroll, AFlickGlidesOnTheWayTheMapWentAndSlowsToAStop) {
    const struct {
        const char* flick;
        Vec2 step;
        bool useLerp;
    } cases[] = {{"up", {0, 50}, true},
                 {"up and across the column, whose sides hold the view", {30, 50}, true},
                 {"up, with a camera that keeps up with the finger", {0, 50}, false}};
    for (const auto& flick : cases) {
        SCOPED_TRACE(flick.flick);
        ResetTo(2);
        Scroller().UseLerp = flick.useLerp;
        Flick({200, 300}, flick.step);
        const float released = CameraAt().y;
        const std::vector<Vec2> speeds = GlideToTheEnd();
        // Enough frames to compare the slowing several times over.
        ASSERT_GE(speeds.size(), 5u);
        EXPECT_LE(glm::length(speeds.front()), Scroller().MaximunInertia);
        float glided = 0;
        for (std::size_t frame = 0; frame < speeds.size(); ++frame) {
            // At the largest size the view fills the column's width, so the sideways part of the
            // second flick is gone from the first frame on.
            EXPECT_EQ(speeds[frame].x, 0);
            EXPECT_LT(speeds[frame].y, 0) << "the map went up, so the camera goes down";
            if (frame > 0) {
                // Each frame keeps 0.7 of the speed: -1 is followed by -0.7 and then -0.49.
                EXPECT_NEAR(speeds[frame].y, speeds[frame - 1].y * 0.7f, 1e-4f);
            }
            glided += speeds[frame].y;
        }
        // Together these two lines fix where a glide ends: the last speed is above 0.01 and the
        // next would not be. A speed of 0.012 is still used, since the 0.0084 after it is what
        // stops the glide.
        EXPECT_GT(std::abs(speeds.back().y), 0.01f);
        EXPECT_LE(std::abs(speeds.back().y * 0.7f), 0.01f);
        Wait(1);
        // `glided` is negative, so the camera must end at least that far below its place at the
        // release. A camera that still trails the finger when it lifts may end lower.
        EXPECT_LT(CameraAt().y, released + glided + 0.01f);
    }
}

TEST_F(FreeScroll, NoGlideWithinASecondOfAPinchAndNonePastAPress) {
    const Vec2 finger(270, 300), up(0, 50);
    // A turn of the wheel counts as a pinch. The first flick comes half a second after it and gets
    // no glide; the second comes after a further 0.6 seconds, when the second is over.
    Wheel(1);
    Wait(0.5f);
    Flick(finger, up);
    EXPECT_EQ(Glide(), Vec2(0));

    Wait(0.6f);
    Flick(finger, up);
    EXPECT_NE(Glide(), Vec2(0));
    // A press ends the glide at once, and the camera must then stay exactly where it is while the
    // finger rests.
    Press(finger);
    EXPECT_EQ(Glide(), Vec2(0));
    const Vec2 pressed = CameraAt();
    Wait(0.5f);
    EXPECT_EQ(CameraAt(), pressed);
    Release();
}

TEST_F(FreeScroll, AGlideThatMeetsASideRunsOnAlongItWithTheBlockedSpeed) {
    // Zooming in makes the view narrower than the column, which gives the camera room to move
    // sideways.
    Wheel(10);
    Scroller().UseLerp = false;
    // The flick to the left sends the camera right, so it starts left of the middle and glides a
    // little before it meets the side.
    Scroller().GoTo_Instant(Vec3(-1, -20, 0));
    Wait(1.1f);
    Flick({500, 300}, {-100, 100}, 4);
    std::vector<Vec2> speeds{Glide()};
    // Stops at the first speed without a sideways part, so the last two entries are the frames
    // before and after the meeting with the side.
    for (; speeds.back().x != 0 && speeds.size() < 10; Step()) speeds.push_back(Glide());
    ASSERT_GE(speeds.size(), 2u);
    const Vec2 before = speeds.end()[-2], after = speeds.back();
    // The glide must still be fast here; otherwise the sideways speed could be zero merely because
    // the glide had ended.
    ASSERT_GT(glm::length(before), 0.5f);
    EXPECT_EQ(after.x, 0);
    // The blocked sideways speed is added to the downward one before the usual slowing. From (0.6,
    // -0.6) the next speed is (0, (-0.6 - 0.6) * 0.7) = (0, -0.84).
    EXPECT_NEAR(after.y, (before.y - before.x) * 0.7f, 1e-4f);
    EXPECT_NEAR(MapCamera().View().Max().x, Scroller().bounds().Max().x, 0.02f);
}

TEST_F(FreeScroll, TwoFingersZoomAboutThePointBetweenThem) {
    // The size follows the change of the span in pixels, not its ratio: 40 pixels more take
    // kLargest to 4, and 40 fewer take 4 back to kLargest, although the spans start at 100 and
    // 120. Opening by 200 pixels stops at half of kLargest.
    const struct {
        Vec2 between;
        float fromSpan, toSpan, fromSize, toSize;
    } cases[] = {{{270, 480}, 100, 140, kLargest, 4},
                 {{270, 300}, 100, 140, kLargest, 4},
                 {{270, 700}, 120, 80, 4, kLargest},
                 {{270, 480}, 100, 300, kLargest, kLargest / 2}};
    for (const auto& pinch : cases) {
        SCOPED_TRACE(testing::Message()
                     << pinch.fromSpan << " to " << pinch.toSpan << " px at " << pinch.between.y);
        Scroller().GoTo_Instant(Vec3(0, -20, 0), pinch.fromSize);
        Wait(0.5f);
        // Taken before the pinch: the same world point must lie under the same pixel afterwards,
        // so the camera has to move as it zooms when the fingers are off the centre.
        const Vec2 held = WorldAt(pinch.between);
        Pinch(pinch.between, pinch.fromSpan, pinch.toSpan);
        Wait(0.5f);
        EXPECT_NEAR(Scroller().CameraSize(), pinch.toSize, 1e-3f);
        EXPECT_NEAR(glm::distance(WorldAt(pinch.between), held), 0, 0.02f);
    }
}

TEST_F(FreeScroll, TheWheelZoomsWithinTheLimitsAndKeepsTheViewInside) {
    // Twenty notches ask for 20 * 0.4 = 8 less and stop at the smallest size; a smallest size of
    // 0.01 is itself raised to 0.1. A notch outwards at kLargest changes nothing.
    const struct {
        float smallest, fromSize, notches, toSize;
    } cases[] = {{2.5f, kLargest, 1, kLargest - kNotch},
                 {2.5f, kLargest, -1, kLargest},
                 {2.5f, kLargest, 20, 2.5f},
                 {2.5f, 2.5f, -2, 2.5f + 2 * kNotch},
                 {0.01f, kLargest, 20, 0.1f}};
    for (const auto& zoom : cases) {
        SCOPED_TRACE(testing::Message() << zoom.notches << " notches from " << zoom.fromSize);
        Scroller().Min_Portrait_Zoom = zoom.smallest;
        // A target far outside the pages leaves the view against a corner, where a zoom outwards
        // could carry it over the bounds.
        Scroller().GoTo_Instant(Vec3(-100, 100, 0), zoom.fromSize);
        Step();
        Wheel(zoom.notches);
        EXPECT_NEAR(Scroller().CameraSize(), zoom.toSize, 1e-4f);
        ExpectTheViewInsideTheBounds();
    }
}

TEST_F(FreeScroll, OnlyASkippableMoveYieldsToAPinch) {
    for (const Skip skip : {Skip::No, Skip::Yes}) {
        Scroller().GoTo_Instant(0, LevelsMenuScrollManager::kMaxZoom);
        Scroller().GoTo_Animated(4, LevelsMenuScrollManager::kKeepZoom, 0.5f, skip);
        // The wheel turns while the half-second move is under way. A move that cannot be skipped
        // runs on and the notch is lost; a skippable one stops and the notch counts.
        Wheel(1);
        EXPECT_EQ(Scroller().Animating(), skip == Skip::No);
        EXPECT_NEAR(Scroller().CameraSize(), skip == Skip::No ? kLargest : kLargest - kNotch, 1e-4f);
    }
}

/// The pages of both sets side by side from left to right, a little above the middle of the world, with
/// camera sizes that show one page at most.
class HorizontalFreeScroll : public FreeScroll {
protected:
    static constexpr float kAspect = 960.f / 540;
    // Not zero, so that a row centred on the screen and one kept at its own height give different
    // bounds, 0 and 1.
    static constexpr float kRowHeight = 1;

    // Repeats the base fixture's opening steps rather than calling its SetUp, so that the first
    // ResetTo comes after the pages are in their row.
    void SetUp() override {
        GameTest::SetUp();
        StartAtMenu(*this);
        OpenFreeMap(*this);
        auto& scroller = Scroller();
        // The braces copy the two lists, but their entries still refer to the pages on the map, so
        // moving an owner moves the real page.
        for (const auto& pages : {scroller.TileCanvases_Portrait, scroller.TileCanvases_Landscape}) {
            float x = 0;
            for (const auto& page : pages) {
                page->Owner().Position = Vec3(x, kRowHeight, 0);
                x += page->Owner().WorldRect().width;
            }
        }
        scroller.ScrollOrientation = LevelsMenuScrollOrientation::Horizontal;
        // The camera shows these sizes multiplied by kAspect, so they are divided by it here: the
        // largest comes out as kLargest again, which is one page.
        scroller.Max_Portrait_Zoom = scroller.Max_Landscape_Zoom = kLargest / kAspect;
        scroller.Min_Portrait_Zoom = scroller.Min_Landscape_Zoom = kLargest / kAspect / 2;
        // Raised only after the places, orientation and limits are set, so that the scroll manager
        // starts again with them.
        LevelsMenuManager_Template::i()->OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Raise();
        ResetTo(0);
    }
};

TEST_F(HorizontalFreeScroll, TheViewShowsOnePageOfTheRowInEitherOrientation) {
    for (const Vec2 window : {Vec2(540, 960), Vec2(960, 540)}) {
        SCOPED_TRACE(window.x);
        Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        ResetTo(1);
        const auto& pages = Scroller().TileCanvases();
        const Rect page = pages[1]->Owner().WorldRect();
        EXPECT_NEAR(MapCamera().View().width, page.width, 0.01f);
        EXPECT_NEAR(MapCamera().View().height, page.height, 0.01f);
        const Rect bounds = Scroller().bounds();
        EXPECT_NEAR(bounds.Min().x, pages.front()->Owner().WorldRect().Min().x, 0.01f);
        EXPECT_NEAR(bounds.Max().x, pages.back()->Owner().WorldRect().Max().x, 0.01f);
        // A portrait screen centres the row.
        EXPECT_NEAR(bounds.Center().y, window.x < window.y ? 0 : kRowHeight, 0.01f);
        EXPECT_NEAR(bounds.height, page.height, 0.01f);

        Wheel(1);
        EXPECT_NEAR(Scroller().CameraSize(), Scroller().Max_Zoom() - kNotch, 1e-4f);
        // A notch takes 0.4 off the map's own size, and so 0.4 * 16 / 9, about 0.71, off the
        // camera's.
        EXPECT_NEAR(MapCamera().OrthographicSize, Scroller().CameraSize() * kAspect, 1e-4f);
    }
}

TEST_F(HorizontalFreeScroll, AFlickAlongTheRowGlidesOnToTheNextPage) {
    // The second flick also moves up, but the view is as high as the row, so only the part along
    // the row may glide.
    for (const Vec2 step : {Vec2(-50, 0), Vec2(-50, 30)}) {
        SCOPED_TRACE(step.y);
        ResetTo(0);
        Flick({450, 400}, step);
        EXPECT_GT(Glide().x, 0);
        EXPECT_EQ(Glide().y, 0);
        Wait(1);
        EXPECT_EQ(Scroller().currentPageIndex(), 1);
        EXPECT_NEAR(CameraAt().y, 0, 0.01f) << "the row, centred";
        ExpectTheViewInsideTheBounds();
    }
}

}  // namespace
}  // namespace test
