/*
 * Checks how the background manager, the profile and the canvases on screen keep to one chosen
 * picture. The manager looks up an alias in its catalogue, stores the choice in the profile and
 * raises OnBackgroundChanged, and a canvas answers by changing its image. Canvases may be built
 * before or after the plugin starts, and both orders are covered. Fades and waiting need time, so
 * those tests run frames between a change and the check.
 */
#include "screens/Background.h"

#include <map>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ReadBack.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvas.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasInitializer.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvas_recorder.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "support/PluginTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using Manager = BackgroundCanvasManager;
using testing::ElementsAre;

class Background : public test::PluginTest {
protected:
    static BackgroundCanvas& AddCanvas() {
        Object& scene = Scenes::ActiveRoot().AddChild("Scene");
        screens::AddBackground(scene);
        return *scene.GetInChildren<BackgroundCanvas>();
    }
    static std::string Shown(const BackgroundCanvas& canvas) { return canvas.background->Picture.Name(); }
    // Hands the manager a small catalogue directly, without the plugin, so that a test decides the
    // aliases, their order and the default.
    static void UseCatalogue(BackgroundCanvasSettings catalogue) {
        Manager::Initialize(std::make_shared<BackgroundCanvasSettings>(std::move(catalogue)));
    }
    // The alias is the flag number as text, so SetCurrentAlias("15") picks the item whose borders
    // are 15.
    static Background_Item WithBorders(int flags) {
        return {.Alias = std::to_string(flags), .Borders = static_cast<BackgroundFadedBorders>(flags)};
    }
    // Raises the event that makes a living canvas read the profile's choice again.
    static void EnterGame() {
        GEvent_GF_SceneChange change;
        change.sceneName = "Game";
        change.FireEvent();
    }

    // Initialized with the fixture, so the flow and its profile exist before the test body starts
    // a plugin or adds a canvas.
    Profile& profile = AddFlow();
};

TEST_F(Background, TheShippedCatalogueHasFourOfEachKindAndRestsAsOneImage) {
    StartPlugin<BackgroundCanvasInitializer>();
    const BackgroundCanvas& canvas = AddCanvas();
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_green");

    std::map<BackgroundCategory, int> counts;
    for (const Background_Item& item : Manager::GetAllBGItems()) {
        ++counts[item.Category];
        EXPECT_TRUE(item.Background && item.Thumbnail) << item.Alias;
        Manager::SetCurrentAlias(item.Alias);
        EXPECT_EQ(canvas.background->Picture, item.Background);
        // A choice made after the start is applied at once, with no frame in between, and leaves a
        // single Image under the canvas, so no second full-screen picture is drawn at rest.
        EXPECT_EQ(canvas.Owner().GetAllInChildren<Image>().size(), 1u);
    }
    // Three categories with four items each, twelve in all.
    EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, 4))));
}

TEST_F(Background, FillsTheScreenBehindTheWorldWhereverTheScenesCameraLooks) {
    Object& view = Scenes::ActiveRoot().AddChild("Camera");
    view.Position = {300, -40, 0};
    view.Add<Camera>();
    auto& card = view.AddChild("Card").Add<SpriteRenderer>();
    card.Picture = Sprite::RoundedBox(4);
    // Even at an order as low as -1000 the card has to be drawn in front of the background.
    card.SortingOrder = -1000;
    AddCanvas();

    // One tall and one wide screen, since a picture fitted to one side only would leave bars on
    // the other. The centre must show the bright card, and two opposite corners the green felt.
    for (const auto& [width, height] : {std::pair(90, 200), std::pair(200, 90)}) {
        Screen::Resize(width, height);
        const Bitmap screen = ReadScreen();
        EXPECT_GT(screen.At(width / 2, height / 2).r, 0.9f);
        for (const Color corner : {screen.At(0, 0), screen.At(width - 1, height - 1)}) {
            EXPECT_GT(corner.g, corner.r + 0.1f);
        }
    }
}

TEST_F(Background, BadChoicesFallBackAndOnlyChangesAreRaised) {
    test::Reports reports;
    Tracked owner;
    std::vector<std::string> heard;
    Manager::OnBackgroundChanged.Add(&owner, [&](const std::string& alias) { heard.push_back(alias); });
    // The alias "b" stands here twice, and the item expected further down is the later one, marked
    // Abstracto. The leading "b" is the default named in the warning.
    UseCatalogue({"b", {{"a"}, {"b"}, {.Alias = "b", .Category = BackgroundCategory::Abstracto}}});

    EXPECT_EQ(Manager::CurrentAlias(), "a");
    // The first "a" is already current and raises nothing, and of the two "b" only the first is
    // heard. The unknown and the empty alias together raise a single "a". The last "b" heard comes
    // from reading the profile's "gone", which switches to the default.
    for (const char* alias : {"a", "b", "b", "nowhere", ""}) Manager::SetCurrentAlias(alias);
    profile.SelectedBackground_string = "gone";
    EXPECT_EQ(Manager::GetCurrentBackgroundItem()->Category, BackgroundCategory::Abstracto);
    EXPECT_EQ(Manager::GetBackgroundItem("gone"), nullptr);

    EXPECT_THAT(heard, ElementsAre("b", "a", "b"));
    EXPECT_THAT(reports.Warnings,
                ElementsAre("BG Canvas: CurrentAlias: gone not in BG List. Switchin user to default BG: b"));
    EXPECT_THAT(reports.Errors, ElementsAre("BG Canvas: Error Background not found for alias 'gone'"));
}

TEST_F(Background, AnEarlyCanvasFadesOverToTheChoice) {
    profile.SelectedBackground_string = "Paisaje1";
    const BackgroundCanvas& canvas = AddCanvas();
    StartPlugin<BackgroundCanvasInitializer>();
    test::RunFor(1);
    // Half the opacity after one second means a fade of two seconds. The old picture stays in the
    // main image until the end; at 2.1 seconds it has been replaced and the transition image is
    // off again.
    EXPECT_NEAR(canvas.canvasGroupTransition->Alpha, 0.5f, 0.03f);
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_green");
    test::RunFor(1.1f);
    EXPECT_EQ(Shown(canvas), "backgrounds/mountain_lake");
    EXPECT_FALSE(canvas.backgroundTransition->IsLive());
}

TEST_F(Background, AChoiceMadeDuringTheFadeStays) {
    const BackgroundCanvas& canvas = AddCanvas();
    StartPlugin<BackgroundCanvasInitializer>();
    Manager::SetCurrentAlias("Solido2");
    // Three seconds outlast the two-second fade, so an ending that put its own picture back over
    // the newer choice would show here.
    test::RunFor(3);
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_blue");
}

TEST_F(Background, ACanvasWaitsForANewProfileAndListensOnlyWhileItLives) {
    profile.NewProfile = true;
    profile.SelectedBackground_string = "Solido2";
    StartPlugin<BackgroundCanvasInitializer>();
    const BackgroundCanvas& canvas = AddCanvas();
    // While the profile is marked new its choice may still change, so the canvas keeps its
    // built-in picture however many frames pass. One frame after the mark is gone it takes the
    // choice.
    test::RunFrames(3);
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_green");
    profile.NewProfile = false;
    test::RunFrames();
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_blue");

    // Writing to the profile directly raises no event; the canvas learns of it from the scene
    // change.
    profile.SelectedBackground_string = "Solido3";
    EnterGame();
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_wine");

    canvas.Owner().Destroy();
    test::RunFrames();
    // The empty choice is a trap: a canvas still subscribed to the scene change would ask for the
    // current background, and the fallback would be written into the profile.
    profile.SelectedBackground_string.clear();
    EnterGame();
    EXPECT_EQ(profile.SelectedBackground_string, "") << "a listening canvas would have filled it in";
    EXPECT_TRUE(Manager::OnBackgroundChanged.Empty());
}

TEST_F(Background, BordersShowAsPiecesOrAsOneFrame) {
    // The flags add up: 5 is 1 + 4 and shows the top and left borders, 15 is all four, 0 is none.
    // With no default named, the first item, 5, is the one shown at the start.
    UseCatalogue({"", {WithBorders(5), WithBorders(15), WithBorders(0)}});
    const BackgroundCanvas& pieces = AddCanvas();
    // Built inactive, so that the recorder has its image and frame before it is switched on and
    // first uses them.
    Object& object = Scenes::ActiveRoot().AddChild("Recorder", false);
    Object& frame = object.AddChild("Frame");
    auto& recorder = object.Add<BackgroundCanvas_recorder>();
    recorder.background = object.Add<Image>();
    recorder.Border_RT = frame;
    object.SetActive(true);

    EXPECT_TRUE(pieces.TopBorder->ActiveSelf() && pieces.LeftBorder->ActiveSelf());
    EXPECT_FALSE(pieces.BottomBorder->ActiveSelf() || pieces.RightBorder->ActiveSelf());
    // The frame is one picture with all four borders, so missing ones are pushed out of view.
    // Growing by 250 and moving by half of that, 125 to the right and down, keeps the left and top
    // edges in place and moves the right and bottom ones 250 outwards.
    EXPECT_EQ(frame.SizeDelta, Vec2(250, 250));
    EXPECT_EQ(Vec2(frame.Position), Vec2(125, -125));

    Manager::SetCurrentAlias("15");
    EXPECT_EQ(frame.SizeDelta, Vec2(0));
    EXPECT_EQ(Vec2(frame.Position), Vec2(0));
    Manager::SetCurrentAlias("0");
    // Without borders the whole frame is switched off instead of being pushed out on all sides.
    EXPECT_FALSE(frame.ActiveSelf() || pieces.TopBorder->ActiveSelf());
}

TEST_F(Background, AMissingOrEmptyCatalogueLeavesTheCanvasAlone) {
    // First the resource itself is missing, then the catalogue is there but has no items. In both
    // states a choice and a scene change must neither start a fade nor touch the picture.
    Resources::Override<BackgroundCanvasSettings>(BackgroundCanvasSettings::kResourceName, nullptr);
    const BackgroundCanvas& canvas = AddCanvas();
    StartPlugin<BackgroundCanvasInitializer>();
    UseCatalogue({});
    Manager::SetCurrentAlias("Solido2");
    EnterGame();
    EXPECT_EQ(Manager::CurrentAlias(), "");
    EXPECT_EQ(Shown(canvas), "backgrounds/felt_green");
    EXPECT_FALSE(canvas.backgroundTransition->IsLive());
}

}  // namespace
}  // namespace game
