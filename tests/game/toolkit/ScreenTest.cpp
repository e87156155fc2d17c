/*
 * Drives a simulated screen through new sizes, notches and orientations, and checks which
 * announcements go out and how the interface fits afterwards. The fixture writes the announcements
 * into one journal that Heard() empties, so each expectation covers only what came since the
 * previous one. A change is picked up in a frame, which is why new sizes and insets are followed
 * by RunFrames(). The later tests measure the components that fit rectangles and scale factors to
 * the screen.
 */
#include "ToolkitTest.h"
#include "engine/ui/CanvasScaler.h"
#include "game/table/GameController.h"
#include "game/toolkit/ui/CanvasChecker.h"
#include "game/toolkit/ui/CanvasRescaler.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/ResolutionCheckerInitializer.h"
#include "game/toolkit/ui/ResolutionEvents.h"
#include "game/toolkit/ui/SafeAreaHelper.h"
#include "game/toolkit/ui/UICapsuleScalerMover.h"

namespace game {
namespace {

// What is heard when the orientation is announced without a new size. In these steps the event
// comes ahead of the plain callback, while the size step in kResize has them the other way round.
const std::vector<std::string> kTurn{"before event", "before", "after event", "after"};
const std::vector<std::string> kResize{"size",   "size event",  "before event",
                                       "before", "after event", "after"};

class ScreenTest : public ToolkitTest {
protected:
    ScreenTest() {
        ResolutionChecker::InitializeResChecker();
        // The first test shows that adding this component announces a turn at once, without a
        // frame. It is added ahead of the listeners so that its announcement stays out of the
        // journal.
        Page.Add<ResolutionChecker_FireInitEvents>();
        ResolutionChecker::OnScreenResolutionChanged.AddUnowned(Note("size"));
        ResolutionChecker::OnOrientationChanged.AddUnowned(Note("before"));
        ResolutionChecker::OnAfterScreenModeChanged.AddUnowned(Note("after"));
        GEvent_Resolution_ScreenResolutionChanged::RegisterListener(&Page, Note("size event"));
        GEvent_Resolution_OrientationChanged::RegisterListener(&Page, Note("before event"));
        GEvent_Resolution_OrientationChanged_After::RegisterListener(&Page, Note("after event"));
    }

    static void Resize(int width, int height) {
        Screen::Resize(width, height);
        RunFrames();
    }

    static void ExpectCovers(const Object& object, const Rect& pixels) {
        const Rect actual = ScreenRect(object);
        EXPECT_LT(glm::distance(actual.Min(), pixels.Min()) + glm::distance(actual.Max(), pixels.Max()),
                  0.01f)
            << object.Name;
    }
};

TEST_F(ScreenTest, ATurnIsAnnouncedOnceInOrderWithTheCanvasesLaidOutBeforeTheLastSteps) {
    Vec2 laidOut{0};
    ResolutionChecker::OnAfterScreenModeChanged.AddUnowned([&] { laidOut = Page.Size(); });
    RunFrames(2);
    EXPECT_THAT(Heard(), IsEmpty());

    Resize(960, 540);
    // Frames in which nothing changes must add nothing, so the list below also proves that each
    // step came once.
    RunFrames(2);
    EXPECT_EQ(Heard(), kResize);
    EXPECT_EQ(laidOut, Vec2(960, 540));
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);

    Page.Add<ResolutionChecker_FireInitEvents>();
    EXPECT_EQ(Heard(), kTurn);
    // Neither the size nor the orientation changes here: new insets alone bring the full sequence.
    Screen::SetSafeInsets({.left = 40});
    RunFrames();
    EXPECT_EQ(Heard(), kResize);
}

TEST_F(ScreenTest, ChangesWaitWhileTheCardsAnimate) {
    GameController::SetRunningAnimation(true);
    Resize(960, 540);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Portrait);

    GameController::SetRunningAnimation(false);
    // The change was held back, not lost: one frame after the animation ends, the whole sequence
    // arrives and only then does the stored orientation follow.
    RunFrames();
    EXPECT_EQ(Heard(), kResize);
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(ScreenTest, TheScreenTurnsOnlyWhenNoReasonIsLeft) {
    Desktop.Bridge.AutoRotate = false;
    App::NotifyFocus(true);
    RunFrames();
    Resize(960, 540);
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Portrait);

    ResolutionChecker::LockRotationWithReason("Animation");
    Desktop.Bridge.Fail = true;  // A setting that cannot be read counts as on.
    // The failed read counts as on, so auto-rotation no longer holds the screen and "Animation" is
    // the one reason left. That the unlock below is enough to turn the screen proves it.
    App::NotifyPause(false);
    RunFrames();
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Portrait);

    // Drops what the resize brought. The size stays the same from here on, so the unlock is
    // expected to give kTurn and not kResize.
    Heard();
    ResolutionChecker::UnlockRotationWithReason("Animation");
    RunFrames();
    EXPECT_EQ(Heard(), kTurn);
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(ScreenTest, AFailingListenerDoesNotEndTheWatch) {
    ResolutionChecker::OnOrientationChanged.AddUnowned([] { throw std::runtime_error("listener"); });
    Resize(960, 540);
    Resize(540, 960);
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Portrait);
    EXPECT_THAT(Heard(), testing::Contains("size").Times(2));
}

TEST_F(ScreenTest, ThePlugInReportsDoneWithoutAFlow) {
    ResolutionCheckerInitializer().Initialize(
        {Page, Note("done"), SettingsRecordLoader(*Page.Get<Canvas>())});
    EXPECT_THAT(Heard(), ElementsAre("done"));
}

TEST_F(ScreenTest, RectanglesFollowTheNotchAsItComesMovesAndGoes) {
    Object& safe = Page.AddChild("SafeArea").Stretch();
    auto& helper = Page.Add<SafeAreaHelper>();
    helper.TopSafeZoneRT = Page.AddChild("Top").Stretch();
    helper.BottomSafeZoneRT = Page.AddChild("Bottom").Stretch();
    helper.LeftSafeZoneRT = Page.AddChild("Left").Stretch();
    helper.RightSafeZoneRT = Page.AddChild("Right").Stretch();
    std::vector<Rect> applied;
    helper.OnSafeAreaApplied.AddUnowned([&](const Rect& area) { applied.push_back(area); });
    Resize(500, 1000);
    EXPECT_THAT(applied, IsEmpty());

    // Rectangles start at the bottom left: the safe area begins at y = 20 and is 1000 - 60 - 20 =
    // 920 high, so the top strip begins at 940 and has its centre at 970.
    Screen::SetSafeInsets({.top = 60, .bottom = 20});
    RunFrames();
    EXPECT_THAT(applied, ElementsAre(Rect{0, 20, 500, 920}));
    ExpectCovers(safe, {0, 20, 500, 920});
    ExpectCovers(*helper.TopSafeZoneRT, {0, 940, 500, 60});
    ExpectCovers(*helper.BottomSafeZoneRT, {0, 0, 500, 20});
    EXPECT_TRUE(SafeAreaHelper::IsTopSafeArea() && !SafeAreaHelper::IsLeftSafeArea());
    EXPECT_EQ(SafeAreaHelper::GetTopSizeArea_ScreenSpace(), (SafeAreaHelper::Strip{{250, 970}, {500, 60}}));

    Screen::SetSafeInsets({.right = 20, .left = 60});
    Resize(1000, 500);
    ExpectCovers(*helper.LeftSafeZoneRT, {0, 0, 60, 500});
    ExpectCovers(*helper.RightSafeZoneRT, {980, 0, 20, 500});
    // With no inset at the top the strip shrinks to no height at the upper edge, and it spans only
    // the 1000 - 60 - 20 = 920 pixels between the side strips.
    ExpectCovers(*helper.TopSafeZoneRT, {60, 500, 920, 0});

    Screen::SetSafeInsets({});
    RunFrames();
    ExpectCovers(safe, {0, 0, 1000, 500});
}

TEST_F(ScreenTest, TheRescalerMeasuresOneSideAgainstItsReference) {
    auto& scaler = Page.Add<CanvasScaler>();
    scaler.Mode = CanvasScaler::ScaleMode::ConstantPixelSize;
    auto& rescaler = Page.Add<CanvasRescaler>();
    // The factors fit a reference of 1080 by 1920 that swaps its sides in landscape: 2880 / 1920 =
    // 1.5 in portrait, 540 / 1080 = 0.5 in landscape. The square counts as landscape, since 960 /
    // 1920 gives 0.5.
    const std::tuple<int, int, bool, float> cases[] = {
        {1080, 2880, true, 1.5f}, {2400, 540, true, 0.5f}, {540, 2400, false, 0.5f}, {960, 960, false, 0.5f}};
    for (const auto& [width, height, vertical, factor] : cases) {
        // The size changes while the rescaler is off and no frame runs, so the factor can only
        // come from enabling it.
        rescaler.SetEnabled(false);
        rescaler.isVertical = vertical;
        Screen::Resize(width, height);
        rescaler.SetEnabled(true);
        EXPECT_EQ(scaler.ScaleFactor, factor) << width << "x" << height;
    }
}

TEST_F(ScreenTest, ARectangleIsNarrowedAndMovedFromItsFirstPlace) {
    Resize(1080, 2400);
    Object& box = Page.AddChild("Box", false).Place(anchor::Center, {0, 10}, {1000, 1000});
    box.Add<CanvasChecker>();
    box.Add<UICapsuleScalerMover>().OriginalResolution = {1080, 1920};
    box.SetActive(true);
    // The width is 1000 * 1080 / 2400 = 450. The box rises by a quarter of the extra height: 10 +
    // (2400 - 1920) / 4 = 130. At 2000 high it is 10 + 80 / 4 = 30, counted from the first place
    // and not from 130.
    EXPECT_EQ(box.Size(), Vec2(450, 1000));
    EXPECT_EQ(box.Position.y, 130);
    Resize(1080, 2000);
    EXPECT_EQ(box.Position.y, 30);
}

}  // namespace
}  // namespace game
