/*
 * Runs a tutorial over the menu of the started game and checks its life from entry to exit, along
 * with the parts that point at its target: the hole in the shade, the frame around it and the
 * arrow. SetUp() aims the sample at the "Play" button, and each test then adjusts the parts before
 * starting it. The order of callbacks is read from `notes`, which is never emptied during a test.
 * Waits matter, because entry and exit are animations that take several frames.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/tutorial/TutorialComponent_Arrow.h"
#include "game/progression/tutorial/TutorialComponent_FinishButton.h"
#include "game/progression/tutorial/TutorialComponent_Focus.h"
#include "game/progression/tutorial/TutorialComponent_Label.h"
#include "game/progression/tutorial/TutorialComponent_RCMask.h"
#include "screens/tutorial/TutorialOverlay.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/LogCapture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        StartAtMenu(*this);
        // The button has to exist before it can be made the target below.
        WaitFor("Play");
        sample = screens::AddTutorial(Scenes::ActiveRoot(), "Sample", "<GESTURES_TEXT>");
        sample->SetTarget_UIElement(&Find("Play"));
    }
    template <class T>
    T& Part() {
        return *sample->MainPanel->GetInChildren<T>(true);
    }
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    void Show() {
        sample->StartTutorial(Note("entered"), Note("ended"));
        // Long enough for the shipped parts to finish their entry, so "entered" is noted when this
        // returns.
        Wait(0.5f);
    }

    Ref<Tutorial> sample;
    std::vector<std::string> notes;
};

TEST_F(TutorialTest, LeavesOnlyItsTargetInReachUntilThePlayerFinishesIt) {
    sample->StartTutorial(Note("entered"), Note("ended"));
    Step(3);
    EXPECT_FALSE(CanTap("Play"));
    // Pressed while the entry is still running, the button has no effect: a second later the
    // tutorial is active and only its target can be tapped. FinishTutorial() differs, as a call
    // during the entry is kept until the entry is over.
    Part<TutorialComponent_FinishButton>().FinishButton();
    Wait(1);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_FALSE(CanTap("Backgrounds"));
    EXPECT_THAT(Tutorial::ActiveTutorials(), ElementsAre(sample.Get()));

    Resize(960, 540);
    // Gives the hole and the frame time to follow the target to its new place.
    Step(4);
    const Rect hole = ScreenRect(*Part<TutorialComponent_RCMask>().Mask);
    EXPECT_LT(glm::distance(hole.Min(), AreaOf("Play").Min()), 1);
    EXPECT_LT(glm::distance(AreaOf("Focus").Center(), hole.Center()), 1);

    Tap("FinishTutorial");
    Wait(0.6f);
    EXPECT_THAT(notes, ElementsAre("entered", "ended"));
    EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
    EXPECT_TRUE(CanTap("Backgrounds"));
    EXPECT_THAT(Profile::instance()->TutorialsCompleted, ElementsAre("Sample"));
    // Deactivating the object also takes the tutorial out of the lookup by name.
    sample->Owner().SetActive(false);
    EXPECT_FALSE(Tutorial::IsTutorial("Sample"));
}

TEST_F(TutorialTest, AnEarlyFinishWaitsForTheEntry) {
    sample->Components = {Part<TutorialComponent_Arrow>()};
    sample->StartTutorial(Note("entered"));
    sample->FinishTutorial(Note("ended"));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("entered", "ended"));
    EXPECT_FALSE(sample->isActive());
}

TEST_F(TutorialTest, ACallbackMayRestartItAndAFinishDuringTheExitSparesThatShowing) {
    Show();
    // The callback starts a new showing while the old one is being closed. The second finish
    // arrives during that exit, so it joins it: its callback runs, but the new showing goes on.
    // "too soon" would be noted if the finish had been applied to the new showing as well.
    sample->FinishTutorial([&] { sample->StartTutorial(Note("again"), Note("too soon")); });
    Step(3);
    sample->FinishTutorial(Note("joined"));
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("entered", "ended", "joined", "again"));
    EXPECT_TRUE(CanTap("FinishTutorial"));
}

TEST_F(TutorialTest, ACancelKeepsTheDesignedLookAndRecordsNothing) {
    auto& label = Part<TutorialComponent_Label>();
    label.Label_CG->Alpha = 0.8f;
    sample->CancelTutorial(false);
    // This showing is broken off halfway through its entry. Its end callback is not run by the
    // silent cancel but kept, and it comes ahead of "ended" when CancelTutorial(true) finally runs
    // them both.
    sample->StartTutorial({}, Note("kept"));
    Step(4);
    EXPECT_TRUE(sample->isAnimating());
    sample->CancelTutorial(false);
    EXPECT_FALSE(sample->isAnimating());
    Show();
    // The half-faded state of the cancelled entry must not be taken for the designed one, or the
    // label would end fainter than 0.8 and at the wrong scale.
    EXPECT_FLOAT_EQ(label.Label_CG->Alpha, 0.8f);
    EXPECT_EQ(label.Label_RT->Scale, Vec2(1));
    sample->CancelTutorial(true);
    EXPECT_THAT(notes, ElementsAre("entered", "kept", "ended"));
    EXPECT_TRUE(Profile::instance()->TutorialsCompleted.empty());
}

TEST_F(TutorialTest, StartsDespiteALostTargetAndAMissingBlocker) {
    Object& lost = Scenes::ActiveRoot().AddChild("Lost");
    sample->SetTarget_WorldElement(&lost);
    Part<TutorialComponent_Arrow>().FinalPos.RectTransform = lost;
    // Leaves three blockers where the part expects four; it logs this and the entry still
    // completes.
    Part<TutorialComponent_RCMask>().Blockers.pop_back();
    lost.Destroy();
    // Lets the destruction take effect, so that the tutorial starts with references to an object
    // that is gone.
    Step();
    LogCapture log;
    Show();
    EXPECT_THAT(notes, ElementsAre("entered"));
    EXPECT_THAT(log.Lines, testing::Contains("TutorialComponent_Blocker: No hay 4 blockers!"));
}

TEST_F(TutorialTest, WithoutPartsItEndsAtOnceAndRunsEachCallbackOnce) {
    sample->Components.clear();
    Show();
    // With nothing to animate, the tutorial ends inside its own start, so the end callback runs
    // ahead of the entry callback.
    EXPECT_THAT(notes, ElementsAre("ended", "entered"));
    EXPECT_FALSE(sample->isActive());
}

TEST_F(TutorialTest, TheArrowComesBackFainterAndTheButtonPulses) {
    auto& arrow = Part<TutorialComponent_Arrow>();
    auto& finish = Part<TutorialComponent_FinishButton>();
    arrow.AnimateAfterEnterAnimation = false;
    // The button is expected to swing between 1 + 0.1 and 1 - 0.1 of its size, which the loop at
    // the end checks in that order.
    finish.GiggleDelta = 0.1f;
    Show();
    // The arrow reaches half its opacity exactly when it is at its final position, so this value
    // marks the moment at which its place can be compared.
    WaitUntil([&] { return arrow.Arrow_CG->Alpha == 0.5f; }, 1);
    EXPECT_NEAR(arrow.Arrow_RT->WorldPosition().y, arrow.FinalPos.GetPos().y, 0.1f);
    WaitUntil([&] { return arrow.Arrow_CG->Alpha == 1; }, 0.4f);
    for (const float scale : {1.1f, 0.9f})
        WaitUntil([&] { return std::abs(finish.Button_RT->Scale.x - scale) < 0.001f; }, 1.2f);
}

TEST_F(TutorialTest, ALabelWaitsItsDelayOnlyOnTheWayInAndAllOfItRunsOnGameTime) {
    auto& label = Part<TutorialComponent_Label>();
    label.AnimationTime = 0.5f;
    label.Animation_Delay = 0.2f;
    sample->Components = {label};
    const float& alpha = label.Label_CG->Alpha;
    sample->StartTutorial(Note("entered"));
    // Still inside the delay of 0.2 seconds, and stopping the game time must stop the delay too.
    Wait(0.15f);
    EXPECT_EQ(alpha, 0);
    Time::Scale = 0;
    Wait(1);
    EXPECT_EQ(alpha, 0);
    Time::Scale = 1;
    // Game time is now 0.15 + 0.3 = 0.45 seconds. Less the delay, that is 0.25 of the 0.5 seconds
    // of the fade, so about half the opacity.
    Wait(0.3f);
    EXPECT_NEAR(alpha, 0.5f, 0.1f);
    Wait(0.3f);
    EXPECT_THAT(notes, ElementsAre("entered"));
    EXPECT_EQ(alpha, 1);

    sample->FinishTutorial(Note("ended"));
    // Half the fade again after only 0.25 seconds, because the way out has no delay.
    Wait(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 0.1f);
    Time::Scale = 0;
    Wait(1);
    EXPECT_NEAR(alpha, 0.5f, 0.1f);
    Time::Scale = 1;
    Wait(0.3f);
    EXPECT_THAT(notes, ElementsAre("entered", "ended"));
}

TEST_F(TutorialTest, TheSoftFrameIsInAtOnceTakesItsPlaceAtTheEndOfTheFrameAndStaysStill) {
    Object& frame = sample->MainPanel->AddChild("SoftFocus").Place(anchor::Center, {-150, -250}, Vec2(30));
    auto& soft = frame.Add<TutorialComponent_Focus_Soft>();
    soft.Mask_RT = frame;
    soft.Masked = frame.Add<CanvasGroup>();
    soft.Masked->Alpha = 0.8f;
    soft.Offset_Vector = Vec2(10);
    sample->Components = {soft};
    // Set again, since the call in SetUp() came before this part existed.
    sample->SetTarget_UIElement(&Find("Play"));

    sample->StartTutorial(Note("entered"));
    // The entry is over before StartTutorial() returns, yet the frame is still at its old place.
    // It moves only at the end of the frame, which is why the distance is checked on both sides of
    // Step().
    EXPECT_THAT(notes, ElementsAre("entered"));
    EXPECT_GT(glm::distance(ScreenRect(frame).Center(), AreaOf("Play").Center()), 100);
    Step();
    EXPECT_LT(glm::distance(ScreenRect(frame).Center(), AreaOf("Play").Center()), 1);
    EXPECT_EQ(frame.Size(), Find("Play").Size() + Vec2(10));
    for (int check = 0; check < 2; ++check, Wait(0.5f)) {
        EXPECT_FALSE(sample->isAnimating());
        EXPECT_EQ(frame.Scale, Vec2(1));
        EXPECT_FLOAT_EQ(soft.Masked->Alpha, 0.8f);
    }
    sample->FinishTutorial(Note("ended"));
    EXPECT_THAT(notes, ElementsAre("entered", "ended"));
    EXPECT_FALSE(sample->isActive());
}

TEST_F(TutorialTest, KeepsTheHoleTheFrameAndTheArrowOverItsTargetAsTheScreenChanges) {
    struct Shape {
        int width, height;
        Insets notch;
    };
    Show();
    auto& arrow = Part<TutorialComponent_Arrow>();
    // A notch alone moves the target, which sits in the safe area, against the panel over the whole screen.
    for (const auto& [width, height, notch] : {Shape{1080, 2400},
                                               {1080, 2400, {.top = 90, .bottom = 45}},
                                               {360, 640},
                                               {540, 960},
                                               {1536, 2048},
                                               {2048, 1536},
                                               {1920, 1080},
                                               {2400, 1080, {.left = 90}},
                                               {1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{} with a notch of {}", width, height, notch.top + notch.left));
        Resize(width, height);
        // Also called with empty insets, so that a notch does not carry over to the next shape.
        SetSafeArea(notch);
        Step(4);
        const Rect target = AreaOf("Play"), hole = ScreenRect(*Part<TutorialComponent_RCMask>().Mask);
        for (const Vec2 corner : {hole.Min(), hole.Max()}) {
            // On whole pixels, so that no seam shows between the hole and the shade around it.
            EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f);
        }
        // Rounding to whole pixels shifts a corner by up to 0.5 on each axis, which is about 0.71
        // along the diagonal, so 0.75 allows for the rounding and little else.
        EXPECT_LE(glm::distance(hole.Min(), target.Min()), 0.75f);
        EXPECT_LE(glm::distance(hole.Max(), target.Max()), 0.75f);
        EXPECT_LT(glm::distance(AreaOf("Focus").Center(), target.Center()), 1);
        // The arrow points at the middle of the target from below it, or from its left in landscape.
        const Rect pointer = ScreenRect(*arrow.Arrow_RT);
        const bool landscape = width > height;
        // The bool serves as the index of the axis: 0 compares x in portrait, 1 compares y in
        // landscape. The next check then looks along the other axis, where the arrow must end
        // before the target begins.
        EXPECT_NEAR(pointer.Center()[landscape], target.Center()[landscape], 1);
        EXPECT_LT(landscape ? pointer.Max().x : pointer.Max().y, landscape ? target.x : target.y);
    }
}

/// Where the player sees a target: a scene object at its camera's screen point, an interface element where
/// its canvas shows it.
Vec2 SeenAt(const TutorialPosition& target) {
    const Object& object = *target.GetObject();
    return target.IsUI() ? ScreenRect(object).Center()
                         : Camera::Main()->WorldToScreen(Vec2(object.WorldPosition()));
}

TEST_F(TutorialTest, FramesAndPointsAtATargetInTheOtherSpace) {
    struct Case {
        const char* name;
        CanvasMode panel;
        AnimPositionType target;
    };
    for (const auto& [name, panel, type] :
         {Case{"a scene object, the panel seen by the camera", CanvasMode::Camera,
               AnimPositionType::World_Element},
          {"a scene object, the panel over the screen", CanvasMode::Overlay, AnimPositionType::World_Element},
          {"an element over the screen, the panel seen by the camera", CanvasMode::Camera,
           AnimPositionType::UI_Element}}) {
        SCOPED_TRACE(name);
        // Closes the showing of the previous pass without running its end callbacks, so that
        // Show() starts afresh with the new panel mode and target.
        sample->CancelTutorial(false);
        sample->MainPanel->Get<Canvas>()->Mode = panel;
        Object& root = Scenes::ActiveRoot().AddChild("Targets");
        TutorialPosition target{.Type = type};
        if (type == AnimPositionType::World_Element) {
            target.Transform = root.AddChild("Spot");
            target.Transform->SetWorldPosition({1.5f, -2, 0});
            sample->SetTarget_WorldElement(target.Transform);
        } else {
            root.Add<Canvas>().Mode = CanvasMode::Overlay;
            target.RectTransform = root.AddChild("Spot").Place(anchor::Center, {-150, -250}, Vec2(60));
            sample->SetTarget_UIElement(target.RectTransform);
        }
        auto& arrow = Part<TutorialComponent_Arrow>();
        // Assigns through the base type, so only the target is replaced and whatever else the
        // arrow keeps in FinalPos stays as it was.
        static_cast<TutorialPosition&>(arrow.FinalPos) = target;

        Show();
        const Vec2 seen = SeenAt(target);
        EXPECT_LT(glm::distance(ScreenRect(*Part<TutorialComponent_RCMask>().Mask).Center(), seen), 1);
        EXPECT_LT(glm::distance(AreaOf("Focus").Center(), seen), 1);
        // Waits for the moment when the arrow stands at its final position, as in the test of the
        // arrow above.
        WaitUntil([&] { return arrow.Arrow_CG->Alpha == 0.5f; }, 1);
        EXPECT_LT(glm::distance(ScreenRect(*arrow.Arrow_RT).Center(), arrow.FinalPos.GetPos()), 1);
        EXPECT_LT(glm::distance(arrow.FinalPos.GetPos(), seen), 1);
        // Takes the "Spot" of this pass away before the next one adds its own.
        root.Destroy();
    }
}

}  // namespace
}  // namespace test
