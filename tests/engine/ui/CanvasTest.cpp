/*
 * Builds cameras, canvases, sprites and images, and checks where they lie, in what order they are
 * drawn and which of them a point hits. Apart from geometry and hits, the tests read the draw list
 * that a frame is composed into and render no pixels. Tints double as labels: a small number goes
 * into the red channel and is read back in drawing order. Several tests compose a scene twice,
 * before and after one setting changes, and compare the two lists item by item.
 */
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBounds.h"
#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// Keeps the size that the panel has when hooks run, which cannot be told afterwards, when the
// layout is settled in any case.
struct SizeReader : Component {
    Vec2 Read{0};
    void OnEnable() override { Read = Owner().Descendant("Panel")->Size(); }
};

class CanvasTest : public UiScene {
protected:
    static Camera& AddCamera() { return Scenes::ActiveRoot().AddChild("Camera").Add<Camera>(); }

    // Composes the scene as it stands into a fresh list without running a frame, so a test can
    // change a property and look again at once.
    static DrawList Compose() {
        DrawList list;
        ComposeFrame(list);
        return list;
    }

    /// A tint that `DrawnMarks` reads back.
    static Color Mark(int number) { return {static_cast<float>(number) / 16, 0, 0, 1}; }
    // Works only while every item is a sprite, camera backgrounds included, since std::get throws
    // for any other kind. Sixteenths are exact in a float, so the cast gives back the same number:
    // 3 becomes 0.1875 and then 3 again.
    static std::vector<int> DrawnMarks() {
        const DrawList list = Compose();
        std::vector<int> marks;
        for (const auto& item : list.Items()) {
            marks.push_back(static_cast<int>(std::get<DrawList::SpriteItem>(item.What).Tint.r * 16));
        }
        return marks;
    }
    static Object& AddMarkedBox(Object& parent, int mark) {
        Object& box = AddBox(parent, "Box", {0, 0, 100, 100});
        box.Get<Image>()->Tint = Mark(mark);
        return box;
    }
    static SpriteRenderer& AddMarkedSprite(int mark, int sortingOrder, float z) {
        auto& sprite = Scenes::ActiveRoot().AddChild("Sprite").Add<SpriteRenderer>();
        sprite.Picture = Sprite::RoundedBox(4);
        sprite.Tint = Mark(mark);
        sprite.SortingOrder = sortingOrder;
        sprite.Owner().Position.z = z;
        return sprite;
    }
};

TEST_F(CanvasTest, ACanvasHasItsSizeBeforeAnyHookAndRightAfterAResize) {
    // Inactive while it is built, so no hook runs before the whole tree stands. The reader sits
    // above the canvas and could be enabled ahead of it, yet it must find the final size.
    Object& scene = Scenes::ActiveRoot().AddChild("Scene", false);
    auto& reader = scene.Add<SizeReader>();
    auto& canvas = scene.AddChild("Canvas").Add<Canvas>();
    canvas.Mode = CanvasMode::Camera;
    canvas.Owner().Add<CanvasScaler>();
    Object& panel = canvas.Owner().AddChild("Panel").Stretch();
    Object& camera = scene.AddChild("Camera").Add<Camera>().Owner();
    scene.SetActive(true);
    EXPECT_EQ(reader.Read, Vec2(1080, 1920));

    Screen::Resize(2400, 1080);
    // No frame runs in between: the resize itself has to bring the layout up to date.
    EXPECT_EQ(panel.Size(), Vec2(2400, 1080));
    camera.Position = {3, 15, 0};
    EXPECT_THAT(ScreenRect(panel), IsRect(0, 0, 2400, 1080));
    // The canvas goes with its camera. The view reaches 5 units below the camera's centre, so its
    // lower edge lies at 15 - 5 = 10 while the panel still fills the screen.
    EXPECT_NEAR(panel.WorldRect().y, 10, 0.001);
}

TEST_F(CanvasTest, AWorldCanvasKeepsItsOwnPlace) {
    AddCamera();
    Object& sign = Scenes::ActiveRoot().AddChild("Sign").Place(anchor::Center, {1, 0}, {200, 100});
    sign.Scale = Vec2(0.01f);
    auto& canvas = sign.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    // At scale 0.01 the sign is 2 by 1 world units, and a unit is 96 pixels here. Its left edge is
    // at world x = 0, the middle of the screen at 270, and 192 pixels for 200 canvas units give
    // the factor 0.96.
    EXPECT_THAT(canvas.PixelRect(), IsRect(270, 432, 192, 96));
    EXPECT_NEAR(canvas.ScaleFactor(), 0.96, 0.001);
}

// The marks give the expected place in the drawing order, while the objects are made in a
// different order, so that creation alone cannot produce the right result.
TEST_F(CanvasTest, ThingsAreDrawnInOrderAndHitInReverse) {
    Object& nested = AddMarkedBox(root, 10);
    // The nested canvas comes first among its siblings but is drawn after them because of its own
    // sorting order.
    nested.Add<Canvas>().SortingOrder = 1;
    AddMarkedBox(root, 9);
    // Even at -50 this canvas is drawn after everything that belongs to a camera: sorting orders
    // are compared within a camera's share and not across it.
    Canvas& low = AddCanvas(-50);
    AddMarkedBox(low.Owner(), 8);

    Camera& front = AddCamera();
    front.Depth = 1;
    front.DrawsWorld = false;
    front.Background = Mark(6);
    Canvas& onFront = AddCanvas(-9);
    onFront.Mode = CanvasMode::Camera;
    onFront.RenderCamera = front;
    Object& frontBox = AddMarkedBox(onFront.Owner(), 7);

    AddCamera().Background = Mark(0);
    // Sorting order goes before depth: this sprite is drawn last of the world although its z is
    // the largest. Where the order is equal, the larger z is drawn first, and the two sprites that
    // agree in both keep the order in which they were made.
    AddMarkedSprite(5, 2, 9);
    Canvas& onMain = AddCanvas(1);
    onMain.Mode = CanvasMode::Camera;
    Object& mainBox = AddMarkedBox(onMain.Owner(), 4);
    AddMarkedSprite(2, 0, 0);
    AddMarkedSprite(3, 0, 0);
    AddMarkedSprite(1, 0, 1);

    EXPECT_THAT(DrawnMarks(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Pointer::HitAt({50, 50}), &nested);
    root.SetActive(false);
    low.SetEnabled(false);
    EXPECT_EQ(Pointer::HitAt({50, 50}), &frontBox);
    // A canvas shown through a camera goes with it: its box is no longer drawn, hit or visible,
    // although the canvas itself is still enabled.
    front.SetEnabled(false);
    EXPECT_THAT(DrawnMarks(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(Pointer::HitAt({50, 50}), &mainBox);
    EXPECT_FALSE(IsVisible(frontBox));
}

TEST_F(CanvasTest, TheWorldIsLeftOutOnlyWhileARectangleAboveItCoversTheScreen) {
    AddCamera();
    AddMarkedSprite(1, 0, 0);
    SpriteRenderer& high = AddMarkedSprite(2, 5, 0);
    Canvas& front = AddCanvas(10);
    front.Mode = CanvasMode::Camera;
    Image& cover = *AddBox(front.Owner(), "Cover", {}).Stretch().Get<Image>();
    cover.Tint = Mark(3);
    test::RunFrames();
    // The first frame finds the cover, and the next one passes the world by.
    DrawnMarks();
    EXPECT_THAT(DrawnMarks(), testing::ElementsAre(3));

    // Each entry spoils the cover in one way when given true and mends it when given false, so the
    // cases can run one after another on the same scene.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> uncovering = {
        {"faint", [&](bool on) { cover.Tint = Mark(3).WithAlpha(on ? 0.9f : 1); }},
        {"short of an edge", [&](bool on) { cover.Owner().SizeDelta.x = on ? -2.f : 0.f; }},
        {"switched off", [&](bool on) { cover.SetEnabled(!on); }},
        {"a sprite above it", [&](bool on) { high.SortingOrder = on ? 10 : 5; }},
    };
    for (const auto& [what, uncover] : uncovering) {
        uncover(true);
        const std::vector<int> marks = DrawnMarks();
        // The world must be back in the very first composition after the change, or a frame would
        // show a hole. Leaving it out may come one composition late, which is why a list is thrown
        // away after the cover is mended.
        EXPECT_TRUE(std::ranges::count(marks, 1) && std::ranges::count(marks, 2)) << what;
        uncover(false);
        DrawnMarks();
        EXPECT_THAT(DrawnMarks(), testing::Contains(3)) << what;
        EXPECT_FALSE(std::ranges::count(DrawnMarks(), 1)) << what;
    }
}

TEST_F(CanvasTest, GroupsAndClipsDecideWhatIsVisible) {
    Object& frame = root.AddChild("Frame").Place(anchor::BottomLeft, {-20, 0}, {70, 50});
    Object& box = AddBox(frame, "Box", {0, 0, 100, 100});
    // The box spans -20 to 80 across, and the screen cuts off what lies left of 0. The clip added
    // next ends at -20 + 70 = 50 and at a height of 50.
    EXPECT_THAT(VisibleRect(box), testing::Optional(IsRect(0, 0, 80, 100)));

    frame.Add<ClipRect>();
    box.Add<CanvasGroup>().Alpha = 0.5f;
    auto& group = root.Add<CanvasGroup>();
    group.Alpha = 0.5f;
    EXPECT_THAT(VisibleRect(box), testing::Optional(IsRect(0, 0, 50, 50)));
    const DrawList::State state = Compose().Items().at(0).Where;
    // Alphas multiply down the tree: 0.5 of the root times 0.5 of the box.
    EXPECT_EQ(state.Alpha, 0.25f);
    EXPECT_EQ(state.Clip, VisibleRect(box));

    group.Alpha = 0;
    EXPECT_FALSE(IsVisible(box));
    group.Destroy();
    // The destroyed group counts until the frame ends, so a frame has to pass before its zero
    // alpha is gone.
    test::RunFrames();
    EXPECT_TRUE(IsVisible(box));
    box.Scale = {0, 0};
    EXPECT_FALSE(IsVisible(box));
}

// Composes the same tree with the group's flag off and then on. Item by item, the group's place
// combined with that of its contents must give what was drawn without grouping.
TEST_F(CanvasTest, AGroupDrawnAsOneTakesItsGraphicsInItsOwnUnitsToItsPlaceInTheOrder) {
    AddMarkedBox(root, 1);
    Object& disc = AddMarkedBox(root, 2);
    disc.Rotation = 30;
    auto& group = disc.Add<CanvasGroup>();
    group.Alpha = 0.5f;
    Object& inner = AddMarkedBox(disc, 3);
    inner.Position = {20, 10, 0};
    inner.Add<CanvasGroup>().Alpha = 0.5f;
    AddMarkedBox(root, 4);
    const DrawList apart = Compose();
    ASSERT_EQ(apart.Items().size(), 4u);

    group.DrawnAsOne = true;
    const DrawList list = Compose();
    // The disc and its inner box become one item between marks 1 and 4, so item at of the contents
    // matches item at + 1 of the ungrouped list.
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(std::get<DrawList::SpriteItem>(list.Items()[0].What).Tint, Mark(1));
    EXPECT_EQ(std::get<DrawList::SpriteItem>(list.Items()[2].What).Tint, Mark(4));
    const DrawList::State& place = list.Items()[1].Where;
    // The group's own alpha is applied once, to the whole. Inside, the disc is left at 1 and the
    // inner box at its own 0.5, so the products are 0.5 and 0.25 as before.
    EXPECT_EQ(place.Alpha, 0.5f);
    const DrawList& contents = *std::get<DrawList::GroupItem>(list.Items()[1].What).Contents;
    ASSERT_EQ(contents.Items().size(), 2u);
    for (int at = 0; at < 2; ++at) {
        const DrawList::Item& item = contents.Items()[at];
        const DrawList::Item& alone = apart.Items()[at + 1];
        EXPECT_EQ(item.What, alone.What);
        EXPECT_FLOAT_EQ(place.Alpha * item.Where.Alpha, alone.Where.Alpha);
        // Three corners that are not on one line settle an affine map, so if they agree, the whole
        // transforms agree.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(100, 0), Vec2(0, 100)}) {
            const Vec2 grouped = place.ToScreen * (item.Where.ToScreen * corner);
            EXPECT_LT(glm::distance(grouped, alone.Where.ToScreen * corner), 1e-3f) << at;
        }
    }
    // The rotation of 30 degrees belongs to the group's place, which leaves the disc itself
    // untransformed in the contents.
    EXPECT_EQ(contents.Items()[0].Where.ToScreen, Affine{});
}

TEST_F(CanvasTest, DrawablesDrawnWithOneObjectAreOneGroupOnWholePixelsWhereTheyFollowOneAnother) {
    AddCamera();
    std::vector<SpriteRenderer*> sprites;
    for (int mark = 1; mark <= 5; ++mark) {
        auto& sprite = Scenes::ActiveRoot().AddChild("Sprite").Add<SpriteRenderer>();
        sprite.Picture = Sprite::RoundedBox(4);
        sprite.Tint = Mark(mark);
        // z falls as the mark rises, so the sprites are drawn in the order of their marks.
        sprite.Owner().Position = {0.3f * float(mark), 1.7f - 0.9f * float(mark), -0.1f * float(mark)};
        sprites.push_back(&sprite);
    }
    Object& lead = sprites[0]->Owner();
    const DrawList apart = Compose();
    ASSERT_EQ(apart.Items().size(), 5u);

    // The first two and the last two name the lead; the third comes between them in the order.
    for (const int at : {0, 1, 3, 4}) sprites[std::size_t(at)]->DrawnWith = lead;
    const DrawList list = Compose();
    // A group takes in only neighbours in the drawing order. Joining all four would move the third
    // sprite in front of or behind something it lies between, so there are two groups around it.
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[1].What, apart.Items()[2].What);
    // Each pair gives the group's place in the new list and that of its first sprite in the old
    // one. The second group does not contain the lead, yet it is measured from it all the same.
    for (const auto& [item, first] : {std::pair(0, 0), {2, 3}}) {
        const DrawList::State& place = list.Items()[std::size_t(item)].Where;
        const auto& group = std::get<DrawList::GroupItem>(list.Items()[std::size_t(item)].What);
        EXPECT_TRUE(group.OnWholePixels);
        // In the lead's own units.
        EXPECT_LT(glm::distance(place.ToScreen.origin, apart.Items()[0].Where.ToScreen.origin), 1e-3f);
        ASSERT_EQ(group.Contents->Items().size(), 2u);
        for (int at = 0; at < 2; ++at) {
            const DrawList::Item& inside = group.Contents->Items()[std::size_t(at)];
            const DrawList::Item& alone = apart.Items()[std::size_t(first + at)];
            EXPECT_EQ(inside.What, alone.What);
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
                const Vec2 grouped = place.ToScreen * (inside.Where.ToScreen * corner);
                EXPECT_LT(glm::distance(grouped, alone.Where.ToScreen * corner), 1e-3f) << item << at;
            }
        }
    }
}

TEST_F(CanvasTest, AnImageKeepsItsShapeOrFillsASector) {
    Image& image = *AddBox(root, "Image", {0, 0, 200, 100}).Get<Image>();
    image.Picture = Sprite::RoundedBox(8);
    const auto drawn = [&](ImageMode mode) {
        image.Mode = mode;
        return Compose().Items().at(0).What;
    };
    // The picture is square, so within 200 by 100 it becomes 100 by 100, with 50 free on either
    // side.
    EXPECT_THAT(std::get<DrawList::SpriteItem>(drawn(ImageMode::Fit)).Area, IsRect(50, 0, 100, 100));
    const Vec2 part = std::get<DrawList::SpriteItem>(drawn(ImageMode::Cover)).Picture.Size();
    // To cover a shape twice as wide as it is high, the square picture keeps its width and gives
    // up half its height.
    EXPECT_EQ(part, image.Picture.Size() * Vec2(1, 0.5f));

    image.FillAmount = 0.25f;
    const Mesh sector = std::get<DrawList::MeshItem>(drawn(ImageMode::RadialFill)).Shape;
    Vec2 min(1e9f), max(-1e9f);
    for (const Vertex& vertex : sector.Vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    // A quarter of the full turn stays within the upper right quarter of the image, which begins
    // at its centre, (100, 50).
    EXPECT_THAT(Rect::Between(min, max), IsRect(100, 50, 100, 50));
}

TEST_F(CanvasTest, BoundsFrameTheCameraAndPointsFindTheNearestCollider) {
    Camera& camera = AddCamera();
    auto& bounds = camera.Owner().Add<CameraBounds>();
    std::tie(bounds.Left, bounds.Right, bounds.Top, bounds.Bottom) = std::tuple(-4, 5, 6, -4);
    bounds.UseLeft = bounds.UseRight = bounds.UseTop = bounds.UseBottom = true;
    bounds.Reset();
    // The bounds are 9 wide and 10 high. On the upright screen a width of 9 makes the view 16
    // high, and the excess goes below: the upper edge stays at 6, so the lower one is 6 - 16 =
    // -10.
    EXPECT_THAT(camera.View(), IsRect(-4, -10, 9, 16));
    Screen::Resize(1000, 500);
    bounds.Reset();
    // On the wide screen the height of 10 decides and gives a width of 20, centred on the middle
    // of the bounds at 0.5, hence -9.5.
    EXPECT_THAT(camera.View(), IsRect(-9.5, -4, 20, 10));

    const auto addCollider = [](float z) -> BoxCollider& {
        Object& object = Scenes::ActiveRoot().AddChild("Card");
        object.Position = {2, 1, z};
        return object.Add<BoxCollider>();
    };
    BoxCollider& near = addCollider(-1);
    BoxCollider& far = addCollider(0);
    // At 50 pixels to a unit this is (-9.5 + 11.6, -4 + 5.2) = (2.1, 1.2), inside both cards. The
    // smaller z wins until its layer takes it out.
    const Vec2 point = camera.ScreenToWorld({580, 260});
    EXPECT_EQ(BoxCollider::At(point), &near);
    near.Owner().Layer = BoxCollider::kIgnoreLayer;
    EXPECT_EQ(BoxCollider::At(point), &far);
    EXPECT_EQ(BoxCollider::At({2.6f, 1}), nullptr);
}

}  // namespace
}  // namespace engine
