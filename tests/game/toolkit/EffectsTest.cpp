/*
 * Checks the toolkit's visual helpers on one UI element: gradients and their animation,
 * underlines, a scaling grid, a size fitter, a pointer catcher and an automatic disabler. The mesh
 * tests run the gradient directly on hand-made vertices. The others attach components to an
 * inactive element, set their fields, activate it and run frames, because layout results are read
 * after a frame.
 */
#include "ToolkitTest.h"
#include "engine/render/Mesh.h"
#include "game/presentation/TavloLocalization/LocalizationText_Hyperlink.h"
#include "game/toolkit/ui/AutoDisabler.h"
#include "game/toolkit/ui/ContentSizeSpecial.h"
#include "game/toolkit/ui/GridScale.h"
#include "game/toolkit/ui/UIGradient.h"
#include "game/toolkit/ui/UIGradient_Anim.h"
#include "game/toolkit/ui/UIRayCastReciever.h"
#include "game/toolkit/ui/Underline.h"

namespace game {
namespace {

constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0};

class EffectsTest : public ToolkitTest {
protected:
    // Starts inactive so that a test can set its components up first. Expected screen numbers
    // follow from this box: its centre is at (200, 150) and its top edge at 300.
    Object& Element = Page.AddChild("Element", false).Place(anchor::BottomLeft, {0, 0}, {400, 300});
};

TEST_F(EffectsTest, TheGradientColoursEachVertexByItsPlace) {
    // The rect starts at x = -50, so x = 0 lies a quarter of the way across its 200 units and
    // gives 0.25 at 90 degrees. At 45 degrees with the ratio ignored, (100, 25) is 0.75 across and
    // 0.25 up, which average to 0.5.
    const Rect rect{-50, 0, 200, 100};
    const struct {
        float angle, offset;
        bool ignoreRatio, multiply;
        Vec2 point;
        float grey;
    } cases[] = {
        {0, 0, true, false, {0, 0}, 0},        {0, 0, true, false, {0, 100}, 1},
        {0, 0, true, true, {0, 100}, 0.5f},    {90, 0, true, false, {0, 100}, 0.25f},
        {0, 0.5f, true, false, {0, 0}, 0.5f},  {0, 0.5f, true, false, {0, 50}, 0},
        {45, 0, true, false, {100, 25}, 0.5f}, {45, 0, false, false, {75, 25}, 0.5f},
    };
    UIGradient& gradient = Element.Add<UIGradient>();
    gradient.m_color2 = kBlack;
    for (const auto& vertex : cases) {
        gradient.m_angle = vertex.angle;
        gradient.m_offset = vertex.offset;
        gradient.m_ignoreRatio = vertex.ignoreRatio;
        gradient.Multiply = vertex.multiply;
        Mesh mesh{{{vertex.point, {0.5f, 0.5f, 0.5f}}}};
        gradient.ModifyMesh(mesh, rect);
        EXPECT_NEAR(mesh.Vertices[0].Tint.r, vertex.grey, 1e-4f) << "case " << &vertex - cases;
    }
}

TEST_F(EffectsTest, AnOffsetShowsItsBandInsideAPlainQuad) {
    const Rect rect{0, 0, 200, 100};
    UIGradient& gradient = Element.Add<UIGradient>();
    gradient.m_color2 = kBlack;
    gradient.m_offset = 0.25f;
    Mesh mesh;
    mesh.AddQuad(rect, kWhite);
    gradient.ModifyMesh(mesh, rect);

    // What is drawn in the middle of a triangle is the mean of its corners.
    float area = 0;
    for (std::size_t at = 0; at < mesh.Indices.size(); at += 3) {
        const auto corner = [&](int index) { return mesh.Vertices[mesh.Indices[at + index]]; };
        const Vertex a = corner(0), b = corner(1), c = corner(2);
        const float height = (a.Position.y + b.Position.y + c.Position.y) / 3;
        // Holds only if the mesh is cut at y = 25, where the colour turns back. An uncut triangle
        // with corners at heights 0, 0 and 100 has tints 0.25, 0.25 and 0.75, a mean of 0.42,
        // while height 33.3 calls for 0.08.
        EXPECT_NEAR((a.Tint.r + b.Tint.r + c.Tint.r) / 3, std::abs(height - 25) / 100, 1e-4f);
        area +=
            glm::length(glm::cross(Vec3(b.Position - a.Position, 0), Vec3(c.Position - a.Position, 0))) / 2;
    }
    EXPECT_NEAR(area, 200 * 100, 0.1f);
}

TEST_F(EffectsTest, TheGradientsCycleSwapsItsColoursAtEitherEnd) {
    UIGradient& gradient = Element.Add<UIGradient>();
    gradient.m_color2 = kBlack;
    auto& cycle = Element.Add<UIGradient_Anim>();
    cycle.Animate_Angle = true;
    Element.SetActive(true);
    cycle.Play();

    RunFrames(225);  // A cycle and a quarter.
    // One cycle takes 180 frames, so 225 leave the offset at 0.25 and the angle a quarter turn on.
    // Passing the end once has swapped the colours.
    EXPECT_NEAR(gradient.m_offset, 0.25f, 1e-3f);
    EXPECT_NEAR(gradient.m_angle, -90, 0.1f);
    EXPECT_EQ(gradient.m_color1, kBlack);
    cycle.ReverseAnim = true;
    // Half a cycle back from 0.25 passes zero and wraps to 0.75, which swaps the colours again.
    // The frames after disabling must change nothing.
    RunFrames(90);
    cycle.SetEnabled(false);
    RunFrames(30);
    EXPECT_NEAR(gradient.m_offset, 0.75f, 1e-3f);
    EXPECT_EQ(gradient.m_color1, kWhite);
}

TEST_F(EffectsTest, EachTextLineGetsAnUnderlineThatFollowsTheText) {
    auto& text = Element.Add<LocalizationText>();
    text.Content = "One\nTwo two\nThree";
    const auto& lines = Element.Add<Underline>().lines;
    Element.SetActive(true);
    RunFrames();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2]->Name, "Underline2");
    EXPECT_NEAR(lines[1]->Size().x, text.Layout().Size().x, 1);
    EXPECT_NEAR(ScreenRect(*lines[2]).Center().x, 200, 1);
    // The text block is centred in the element, so the last underline sits half the layout height
    // below y = 150.
    EXPECT_NEAR(ScreenRect(*lines[2]).Center().y, 150 - text.Layout().Size().y / 2, 1);

    text.Content = "One";
    RunFrames();
    EXPECT_EQ(Element.Children().size(), 1);
}

TEST_F(EffectsTest, OnlyALinkIsUnderlinedWhereverItStands) {
    auto& text = Element.Add<LocalizationText_Hyperlink>();
    auto& underline = Element.Add<Underline>();
    underline.listenToHyperlinks = true;
    Element.SetActive(true);
    for (const char* content : {"Our <url=a>terms</url> hold", "Read\nour <url=a>terms</url>"}) {
        text.Content = content;
        RunFrames();
        ASSERT_EQ(underline.lines.size(), 1) << content;
        EXPECT_NEAR(underline.lines[0]->Size().x, TextLayout::Make("terms", text.Style)->Size().x, 1);
    }
    text.Content = "No link";
    RunFrames();
    EXPECT_THAT(underline.lines, IsEmpty());
}

TEST_F(EffectsTest, TheScalingGridFillsItsCellsWithoutResizingTheChildren) {
    auto& grid = Element.Add<GridScale>();
    grid.CellSize = {50, 25};
    grid.Spacing = {10, 10};
    grid.Alignment = anchor::TopLeft;
    grid.Constraint = GridLayout::Limit::FixedColumnCount;
    grid.ConstraintCount = 3;
    for (int index = 0; index < 7; ++index) Element.AddChild("Cell");
    Element.SetActive(true);
    RunFrames();
    const Object& last = *Element.Children()[6];
    // The child keeps its size of 100 and is scaled to the cell, by 0.5 across and 0.25 down.
    EXPECT_EQ(last.Size(), Vec2(100));
    // The seventh cell opens the third row of three columns: its top is 300 - 2 * (25 + 10) = 230,
    // so its bottom is 205.
    EXPECT_EQ(ScreenRect(last), (Rect{0, 205, 50, 25}));
    EXPECT_EQ(ScreenRect(*Element.Children()[2]), (Rect{120, 275, 50, 25}));

    grid.originalCellSize = {200, 200};
    RunFrames();
    EXPECT_EQ(last.Size(), Vec2(200));
    EXPECT_EQ(ScreenRect(last), (Rect{0, 205, 50, 25}));
}

TEST_F(EffectsTest, TheFitterTellsOfEachChangeOfSize) {
    auto& text = Element.Add<Text>();
    Element.Add<ContentSizeSpecial>().OnChanged.AddUnowned(Note("changed"));
    Element.SetActive(true);
    RunFrames();
    // Drops the notes of the first layout. The three frames that follow show that a settled size
    // is not announced again.
    Heard();
    text.Content = "Two\nlines";
    RunFrames(3);
    EXPECT_THAT(Heard(), ElementsAre("changed"));
}

TEST_F(EffectsTest, AnInvisibleAreaCatchesThePointerUntilItIsHiddenAsADebuggingElement) {
    Element.Add<UIRayCastReciever>();
    Element.Add<AutoDisabler>().Disable_Type = DisableType::EnableWhenTestColumnsAndNotProduction;
    Element.SetActive(true);
    // Asked before a frame runs, because the disabler has switched the element off by the end of
    // the next one.
    EXPECT_EQ(Pointer::HitAt({10, 10}), &Element);
    RunFrames();
    EXPECT_FALSE(Element.ActiveSelf());
}

}  // namespace
}  // namespace game
