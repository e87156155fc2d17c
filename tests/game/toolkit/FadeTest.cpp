/*
 * Checks that fades of panels, scenes and pop-ups move in equal steps, switch the covered objects
 * at the right moment and call back when done. The fixture ties a scene fade to a canvas group and
 * a graphic disabler; a test may add a fake canvas, whose coloured cover then fades in place of
 * the group. Whole fades are recorded frame by frame and compared exactly.
 */
#include "ToolkitTest.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "game/toolkit/ui/FakeFadePopUp.h"
#include "game/toolkit/ui/GraphicDisabler.h"

namespace game {
namespace {

/// Exact in binary, and within the most that a frame may take.
constexpr float kStep = 1.f / 16;
constexpr float kFourSteps = 4 * kStep;

class FadeTest : public ToolkitTest {
protected:
    FadeTest() {
        Scene.myCG = Group;
        Scene.disabler = Content.Add<GraphicDisabler>();
        Scene.UseFakeInstead = true;
    }

    FakeFadeCanvas& AddFakeCanvas() {
        // Built inactive, so that its fields are complete before it wakes.
        Object& object = Page.AddChild("Fake", false);
        auto& fake = object.Add<FakeFadeCanvas>();
        fake.isSingleton = true;
        fake.RealBackground = object.AddChild("Real").Add<Image>();
        fake.RealBackground->Tint = {0, 1, 0};
        fake.FakeBackground = object.AddChild("Cover").Add<Image>();
        fake.objetsToDisable = {Covered};
        object.SetActive(true);
        return fake;
    }

    /// The value now and after each of four frames.
    static std::vector<float> Course(const float& value) {
        // The parameter is a reference, so each frame reads the live value; a copy would give five
        // equal numbers.
        std::vector<float> course{value};
        for (int step = 0; step < 4; ++step) {
            RunFrames(1, kStep);
            course.push_back(value);
        }
        return course;
    }

    const std::vector<float> Rising{0, 0.25f, 0.5f, 0.75f, 1}, Falling{1, 0.75f, 0.5f, 0.25f, 0};
    CanvasGroup& Group = Page.Add<CanvasGroup>();
    FadeCanvas& Scene = Page.Add<FadeCanvas>();
    Object& Content = Page.AddChild("Content");
    Image& Picture = Content.Add<Image>();
    Object& Covered = Page.AddChild("Covered");
};

TEST_F(FadeTest, APanelFadesLinearlyOnGameTime) {
    auto& panel = Page.Add<FadePopUp>();
    panel.myCG = Group;
    panel.FadeTo(1, 0.5f, 0, Note("at once"));
    EXPECT_EQ(Group.Alpha, 0.5f);
    EXPECT_THAT(Heard(), ElementsAre("at once"));

    // The ends are held to 0 and 1 before the fade starts: true steps from -1 to 2 would stand at
    // -0.25 after one frame, not at 0.25. The first frame uses up the delay, and the second spent
    // at time scale 0 must not advance the fade.
    panel.FadeTo(-1, 2, kFourSteps, kStep, Note("faded"));
    RunFrames(1, kStep);
    Time::Scale = 0;
    RunFor(1);
    Time::Scale = 1;
    EXPECT_EQ(Course(Group.Alpha), Rising);
    EXPECT_THAT(Heard(), ElementsAre("faded"));
}

TEST_F(FadeTest, WithoutAFakeTheSceneFadesItsGroupAndSwitchesItsGraphics) {
    // UseFakeInstead is set, but with no fake canvas present the fade falls back to the group.
    Scene.FadeTo(0, 1, kFourSteps, Note("faded"));
    EXPECT_EQ(Course(Group.Alpha), Rising);
    EXPECT_FALSE(Picture.Enabled());

    Scene.WaitAndFadeTo(1, 0, kFourSteps, kStep, Note("faded"));
    // One frame of delay and four of fading make five, so the graphics return only on the fifth.
    RunFrames(4, kStep);
    EXPECT_FALSE(Picture.Enabled());
    RunFrames(1, kStep);
    EXPECT_TRUE(Picture.Enabled());
    EXPECT_THAT(Heard(), ElementsAre("faded", "faded"));
}

TEST_F(FadeTest, TheFakeCoversTheSceneWithItsBackground) {
    Image& cover = *AddFakeCanvas().FakeBackground;
    Scene.FadeTo(1, 0, kFourSteps, Note("covered"));
    EXPECT_TRUE(Covered.ActiveSelf());
    EXPECT_EQ(Course(cover.Tint.a), Rising);
    EXPECT_EQ(cover.Tint, (Color{0, 1, 0}));
    EXPECT_FALSE(Covered.ActiveSelf() || Picture.Enabled());

    Scene.FadeTo(0, 1, kFourSteps, Note("uncovered"));
    // Both are back before the first frame, since they show through as soon as the cover thins.
    EXPECT_TRUE(Covered.ActiveSelf() && Picture.Enabled());
    EXPECT_EQ(Course(cover.Tint.a), Falling);
    EXPECT_FALSE(cover.IsLive());
    EXPECT_THAT(Heard(), ElementsAre("covered", "uncovered"));

    // The cover's alpha is one minus the scene's, so 0.25 gives 0.75 while the group stays
    // untouched at 1.
    Scene.SetAlpha(0.25f);
    EXPECT_TRUE(cover.IsLive());
    EXPECT_EQ(cover.Tint.a, 0.75f);
    EXPECT_EQ(Group.Alpha, 1);

    const Ref<FakeFadeCanvas> second = AddFakeCanvas();
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(FadeTest, APopUpIsUncoveredOnceTheSceneIsCovered) {
    const Image& sceneCover = *AddFakeCanvas().FakeBackground;
    auto& popUp = Content.Add<FakeFadePopUp>();
    popUp.FakeBackground = Content.AddChild("Cover").Add<Image>();
    popUp.myCG = Group;
    std::vector<float> ends;
    const auto record = [&](float end) { ends.push_back(end); };

    // Takes eight frames: four to cover the scene, then the group jumps to 1 beneath the pop-up's
    // own cover, which needs four more to clear.
    popUp.FadeTo(0, 1, kFourSteps, true, record);
    EXPECT_EQ(Group.Alpha, 0);
    EXPECT_EQ(Course(sceneCover.Tint.a), Rising);
    EXPECT_EQ(Group.Alpha, 1);
    EXPECT_EQ(Course(popUp.FakeBackground->Tint.a), Falling);
    EXPECT_FALSE(popUp.FakeBackground->IsLive());

    popUp.FadeTo(1, 0, kFourSteps, false, record);
    EXPECT_EQ(Course(popUp.FakeBackground->Tint.a), Rising);
    EXPECT_TRUE(popUp.FakeBackground->CatchesPointer);
    // The callback receives the final alpha of the pop-up's cover, not of the pop-up, so fading in
    // reports 0 and fading out reports 1.
    EXPECT_THAT(ends, ElementsAre(0, 1));
}

}  // namespace
}  // namespace game
