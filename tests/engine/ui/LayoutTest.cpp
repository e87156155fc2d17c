/*
 * Builds small UI trees, most of them on a panel of 300 by 100, runs frames and compares the sizes
 * and screen rectangles that come out. Changes are laid out as frames run, so the tests call
 * test::RunFrames between a change and its check. Subclasses that count, measure or listen hook
 * into virtual calls of the layout and show what rectangles can't: how often it works, and at
 * which widths. Screen y counts upward from the bottom.
 */
#include "engine/ui/Layout.h"

#include <functional>

#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "engine/render/ReadBack.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr auto kRow = LinearLayout::Direction::Row;
constexpr auto kColumn = LinearLayout::Direction::Column;
constexpr const char* kSentence = "Move every card to the four piles at the top";

struct CountingText : Text {
    int Rebuilds = 0;
    void OnRebuilt() override { ++Rebuilds; }
};

struct CountingColumn : LinearLayout {
    int Passes = 0;
    CountingColumn() : LinearLayout(kColumn) {}
    void Arrange(int axis) override {
        // The axis is 0 or 1, so a pass over both adds one in all.
        Passes += axis;
        LinearLayout::Arrange(axis);
    }
};

/// Notes each width that its height is asked for.
struct MeasuredText : Text {
    std::vector<float> Widths;
    float PreferredHeight(float width) override {
        Widths.push_back(width);
        return Text::PreferredHeight(width);
    }
};

struct ListeningFitter : ContentSizeFitter {
    Action Listener;
    void OnResized() override { CallOnce(Listener); }
};

class LayoutTest : public UiScene {
protected:
    static Object& AddSized(Object& parent, Vec2 size) {
        return parent.AddChild("Child").Place(anchor::Center, {0, 0}, size);
    }
    template <class T = Text>
    static T& AddText(Object& parent) {
        T& text = parent.AddChild("Text").Add<T>();
        text.Content = kSentence;
        return text;
    }

    Object& panel = AddBox(root, "Panel", {0, 0, 300, 100});
};

TEST_F(LayoutTest, ARowSharesSpareRoomShrinksToMinimumsAndRemembersBuiltSizes) {
    auto& row = panel.Add<LinearLayout>(kRow);
    row.Padding = Insets::All(10);
    row.Spacing = 20;
    Object& first = AddSized(panel, {100, 30});
    Object& second = AddSized(panel, {100, 30});
    // Neither the inactive child nor the ignored one may take room or spacing, or the sums below
    // fail.
    AddSized(panel, {100, 30}).SetActive(false);
    AddSized(panel, {100, 30}).Add<LayoutElement>().Ignore = true;
    auto& wishes = second.Add<LayoutElement>();
    wishes.Min.x = 80;
    test::RunFrames();
    // Padding, children and spacing take 20 + 200 + 20 = 240 of 300. Half of the 60 left over goes
    // before the first child, which so starts at 30 + 10.
    EXPECT_THAT(ScreenRect(first), IsRect(40, 10, 100, 80));
    EXPECT_EQ(first.Pivot, anchor::Center);

    panel.SetSize({180, 100});
    test::RunFrames();
    // Now 180 - 20 - 20 = 140 is left for children that want 200 and need at least 0 + 80. They
    // get (140 - 80) / (200 - 80), half of the way from minimum to wish: 50 and 80 + 10 = 90.
    EXPECT_THAT(ScreenRect(first), IsRect(10, 10, 50, 80));
    EXPECT_THAT(ScreenRect(second), IsRect(80, 10, 90, 80));

    panel.SetSize({300, 100});
    row.StretchAcross = false;
    wishes.Flexible = 1;
    test::RunFrames();
    // The first is 100 by 30 again, though the layout had made it 50 by 80: it goes by the size it
    // was built with, not by its own last result. The flexible second takes the rest, 280 - 100 -
    // 20 = 160.
    EXPECT_THAT(ScreenRect(first), IsRect(10, 35, 100, 30));
    EXPECT_THAT(ScreenRect(second), IsRect(130, 35, 160, 30));

    // A size set from outside replaces the remembered one, so the second grows to 280 - 60 - 20 =
    // 200.
    first.SetSize({60, 30});
    test::RunFrames();
    EXPECT_THAT(ScreenRect(second), IsRect(90, 35, 200, 30));
}

TEST_F(LayoutTest, NestedGroupsWrappedTextAndAFitterSettleInOneFrame) {
    panel.Add<LinearLayout>(kColumn).Padding = Insets::All(10);
    panel.Add<ContentSizeFitter>();
    Object& row = panel.AddChild("Row");
    row.Add<LinearLayout>(kRow);
    Object& icon = AddSized(row, {60, 20});
    Text& text = AddText(row);
    text.BestFit = true;
    test::RunFrames();
    // The height depends on the width: the row gets 300 - 20 = 280, the icon keeps 60 of it and
    // the text wraps in 220. The height of those lines plus 20 of padding is then the panel's.
    const float height = text.Layout().Size().y;
    EXPECT_EQ(icon.Size().x, 60);
    EXPECT_NEAR(text.Owner().Size().x, 220, 0.01);
    EXPECT_GT(text.Layout().Lines().size(), 2u);
    EXPECT_NEAR(panel.Size().y, height + 20, 0.01);

    // The cap leaves height / 2 for the text once the padding is off, so best fit has to shrink
    // the letters. Without it they no longer fit the same box.
    panel.Add<LayoutElement>().Max.y = height / 2 + 20;
    test::RunFrames();
    EXPECT_NEAR(text.Owner().Size().y, height / 2, 0.01);
    EXPECT_FALSE(text.Overflows());
    text.BestFit = false;
    EXPECT_TRUE(text.Overflows());
}

TEST_F(LayoutTest, ALongLineShrunkToFitIsDrawnToItsEnd) {
    Text& text = AddText(panel);
    text.Owner().Stretch();
    text.Wrap = false;
    text.BestFit = true;
    text.Tint = Color::Hex(0x000000);
    // The last 30 of the panel's 300 units hold dark pixels if the line's end is drawn there.
    // Opaque pixels compare by red first, so one below 0xff808080 is dark in red.
    const Bitmap lastWord = ReadScreen().Crop({270, 0, 30, 100});
    EXPECT_THAT(lastWord.Pixels, testing::Contains(testing::Lt(0xff808080u)));
}

TEST_F(LayoutTest, AGridFillsItsCellsFromTheStartCorner) {
    using enum GridLayout::Corner;
    using enum GridLayout::Axis;
    using enum GridLayout::Limit;
    auto& grid = panel.Add<GridLayout>();
    grid.CellSize = {60, 20};
    grid.Spacing = {20, 10};
    grid.Alignment = anchor::TopLeft;
    grid.ConstraintCount = 3;
    for (int index = 0; index < 7; ++index) panel.AddChild("Cell");

    const struct {
        GridLayout::Limit limit;
        GridLayout::Corner corner;
        GridLayout::Axis axis;
        Vec2 seventh;
    } cases[] = {
        {FixedColumnCount, UpperLeft, Horizontal, {0, 20}},
        {FixedColumnCount, LowerRight, Horizontal, {160, 80}},
        {FixedRowCount, UpperLeft, Vertical, {160, 80}},
        {Flexible, UpperLeft, Horizontal, {160, 50}},
        {Flexible, UpperRight, Horizontal, {80, 50}},
    };
    // With three columns the seventh cell opens the third row, at y = 100 - 2 * 30 - 20 = 20, or
    // at the top when rows start from below. Flexible leaves the count of 3 aside and fits (300 +
    // 20) / (60 + 20) = 4 columns, so the seventh is third in the second row: x is 160 from the
    // left corner, 80 from the right one.
    for (const auto& [limit, corner, axis, seventh] : cases) {
        grid.Constraint = limit;
        grid.StartCorner = corner;
        grid.StartAxis = axis;
        test::RunFrames();
        EXPECT_THAT(ScreenRect(*panel.Children().back()), IsRect(seventh.x, seventh.y, 60, 20));
    }
}

TEST_F(LayoutTest, NothingIsRedoneUntilSomethingChanges) {
    auto& column = panel.Add<CountingColumn>();
    panel.Add<ContentSizeFitter>();
    auto& text = AddText<CountingText>(panel);
    test::RunFrames(3);
    // Colour, scale and the panel's place change neither the line breaks nor the column's sums, so
    // none of them may start a pass.
    text.Tint.a = 0.5f;
    text.Owner().Scale = {2, 2};
    panel.Position.x += 5;
    test::RunFrames(3);
    EXPECT_EQ(column.Passes, 1);
    EXPECT_EQ(text.Rebuilds, 1);

    text.Content = "Won";
    test::RunFrames(3);
    EXPECT_EQ(column.Passes, 2);
    EXPECT_EQ(text.Rebuilds, 2);
}

// Walks pass by what held nothing that they look for while the tree stays as it was, so every change to the
// tree below such a part must show in the next frame.
TEST_F(LayoutTest, WhatComesIntoAPartOfTheTreeThatHeldNothingIsLaidOutDrawnAndHit) {
    constexpr Vec2 kAt{420, 500};
    const auto drawn = [] {
        DrawList list;
        ComposeFrame(list);
        return list.Items().size();
    };
    const auto image = [](Object& object) -> Object& {
        object.Place(anchor::BottomLeft, {400, 480}, {40, 40}).Add<Image>().CatchesPointer = true;
        return object;
    };
    struct Case {
        const char* what;
        /// Brings an image into `empty`, from `hidden`, an inactive child beside it, or from `away`, active
        /// itself below an inactive object.
        std::function<Object&(Object& empty, Object& hidden, Object& away)> change;
    } cases[] = {
        {"an image added", [&](Object& empty, Object&, Object&) -> Object& { return image(empty); }},
        {"a child made",
         [&](Object& empty, Object&, Object&) -> Object& { return image(empty.AddChild("New")); }},
        {"a child activated",
         [](Object&, Object& hidden, Object&) -> Object& {
             hidden.SetActive(true);
             return hidden;
         }},
        {"a child moved in",
         [](Object& empty, Object&, Object& away) -> Object& {
             away.SetParent(empty);
             return away;
         }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        Object& holder = root.AddChild("Holder").Stretch();
        Object& empty = holder.AddChild("Empty").Stretch().AddChild("Deeper").Stretch();
        Object& hidden = image(holder.AddChild("Hidden", false));
        Object& away = image(root.AddChild("Aside", false).AddChild("Away"));
        // Two frames with nothing to find give the walks time to pass these parts by, which is the
        // state each change must end.
        test::RunFrames(2);
        const std::size_t before = drawn();
        ASSERT_EQ(Pointer::HitAt(kAt), nullptr);

        Object& shown = change.change(empty, hidden, away);
        test::RunFrames();
        EXPECT_EQ(Pointer::HitAt(kAt), &shown);
        EXPECT_GT(drawn(), before);
        // The shown image goes with its holder. Left there, it would be hit in the next case
        // before that case's change.
        holder.Destroy();
        root.Child("Aside")->Destroy();
        test::RunFrames();
    }

    // In the world, away from every canvas, a text that comes is laid out.
    Object& face = Scenes::ActiveRoot().AddChild("Card").AddChild("Face");
    test::RunFrames(2);
    Object& label = face.AddChild("Label");
    label.Add<Canvas>();
    Object& text = AddText(label).Owner();
    text.Add<ContentSizeFitter>().FitWidth = true;
    test::RunFrames();
    EXPECT_GT(text.Size().x, 0);
}

TEST_F(LayoutTest, AWrappedTextNewInAGroupIsMeasuredOnlyAtTheWidthItGets) {
    // Wrapped at no width, a text breaks at every letter, which costs far more than its real layout.
    panel.Add<LinearLayout>(kColumn).Padding = Insets::All(10);
    panel.Add<ContentSizeFitter>();
    auto& text = AddText<MeasuredText>(panel);
    test::RunFrames();
    // Each also holds for an empty list, so this makes sure that the text was measured at all.
    ASSERT_FALSE(text.Widths.empty());
    EXPECT_THAT(text.Widths, testing::Each(testing::Gt(0.f)));
    const float height = panel.Size().y;
    EXPECT_GT(text.Layout().Lines().size(), 1u);

    text.Content = std::string(kSentence) + " " + kSentence;
    test::RunFrames();
    EXPECT_GT(panel.Size().y, height);
}

TEST_F(LayoutTest, WhatAResizeListenerChangesIsLaidOutInTheSameFrame) {
    panel.Add<LinearLayout>(kColumn);
    Object& moved = AddSized(panel, {10, 10});
    AddSized(panel, {10, 40});
    // The column is 10 + 40 = 50 high at first. The listener takes out the 10 and adds 5, so 45
    // shows that another layout followed in the same frame, and that the listener ran just once.
    panel.Add<ListeningFitter>().Listener = [&] {
        moved.SetParent(root);
        moved.Destroy();
        AddSized(panel, {10, 5});
    };
    test::RunFrames();
    EXPECT_EQ(panel.Size().y, 45);
}

TEST_F(LayoutTest, AScreenOfOnePixelDoesNoLastingHarm) {
    test::LogCapture log;
    panel.Stretch(Insets::All(20)).Add<LinearLayout>(kColumn).Padding = Insets::All(10);
    Object& child = AddSized(panel, {50, 50});
    AddText(panel).BestFit = true;
    panel.AddChild("Grid").Add<GridLayout>().Owner().AddChild("Cell");
    auto& scaler = root.Add<CanvasScaler>();
    test::RunFrames();
    const Rect before = ScreenRect(child);

    // At a unit to the pixel the insets make the panel 1 - 40 = -39 wide and high, and the padding
    // takes off another 20, yet the child's height must not turn negative.
    Screen::Resize(1, 1);
    for (const bool scaled : {false, true}) {
        scaler.SetEnabled(scaled);
        Tap(Vec2(0, 0));
        DrawList list;
        ComposeFrame(list);
        EXPECT_GE(child.Size().y, 0);
    }
    // The loop ends with the scaler enabled, as when `before` was taken, so the two rectangles can
    // be compared exactly.
    Screen::Resize(540, 960);
    test::RunFrames();
    EXPECT_EQ(ScreenRect(child), before);
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
