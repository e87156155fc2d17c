/*
 * Builds two overlays, a debug panel and a frame counter, and two scenes for trying out ads. Each
 * builder makes the visible objects, adds one game component and hands that component the texts,
 * buttons or panels it works on. Button presses call the component's methods, apart from the Back
 * button's, which goes to the game flow. The two scenes share AddSceneCanvas for camera,
 * background and canvas. RegisterDeveloperTools ties each builder to the name under which it can
 * be made.
 */
#include "screens/common/DeveloperTools.h"

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/Ads/TestScene/AdTesterMenuButton.h"
#include "game/Ads/TestScene/TestAdmob.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/BasicTools/fps.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/SpecialSceneBeah.h"
#include "screens/Background.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

TextField& NumberField(Object& parent, std::string name) {
    Object& box = Sized(parent.AddChild(std::move(name)), {}, kChoiceHeight);
    Box(box, kSand).CatchesPointer = true;
    auto& field = box.Add<TextField>();
    field.DigitsOnly = true;
    field.Label = ValueLabel(box, "Value", kHeading);
    field.Label->Owner().Stretch();
    field.Placeholder = ValueLabel(box, "Placeholder", kBody.In(kSlate), "Levels won").Owner().Stretch();
    return field;
}

/// Developers' tools are not translated.
Button PlainButton(Object& parent, const std::string& text) {
    // The text doubles as the object's name. It goes straight into the caption below, because
    // TextButton's third argument is a translation key, not words to show.
    const Button button = TextButton(parent, text, {}, look::kPrimary);
    button.Caption->Content = text;
    return button;
}

void BuildDebugPanel(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, order::kToastOverlay);
    auto& debug = root.Add<DebugPanel>();
    Object& area = SafeArea(root);
    // This button, the scrim and the close button all call DebugPanel_Activate, so that one method
    // has to both open and close the window. The button stands outside the window, which starts
    // inactive.
    Pin(IconButton(area, "DebugToggle", "bug", look::kGlass)
            .OnClick(&debug, &DebugPanel::DebugPanel_Activate)
            .Root,
        anchor::Left, {kMargin, 0});

    // Over the whole screen, notch and all, so that the scene behind it is dimmed evenly.
    Object& window = root.AddChild("Window", false).Stretch();
    MakeScrim(window.AddChild("Outside")).OnClick.Add(&debug, &DebugPanel::DebugPanel_Activate);
    const Panel panel = AddPanel(window, {.Width = 360, .LandscapeWidth = 360});
    ValueLabel(panel.Content, "Title", kTitle, "Debug");
    debug.FakeInput = NumberField(panel.Content, "FakeInput");
    PlainButton(panel.Content, "Fake progress").OnClick(&debug, &DebugPanel::DebugPanel_FakeLevels);
    CloseButton(panel.Content).OnClick(&debug, &DebugPanel::DebugPanel_Activate);
    debug.MainPanel = window;
}

void BuildFrameCounter(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, order::kToastOverlay);
    Object& tag = EvenRow(SafeArea(root), "Tag").Place(anchor::Top, {0, -4}, {80, 26});
    Box(tag, kGlass, kRound);
    root.Add<fps>().texto = ValueLabel(tag, "FramesPerSecond", kBarLabel);
}

Object& AddSceneCanvas(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    AddBackground(root);
    Object& canvas = root.AddChild("Canvas");
    MakeCanvas(canvas, CanvasMode::Camera, order::kSceneInterface);
    return canvas;
}

/// Leaves a developer's scene for the menu, the way the ad test scene's "Menu" button does.
void AddBackToMenu(Object& area, Component& owner) {
    const Button back = IconButton(area, "Back", "back", look::kGlass);
    Pin(back.OnClick(&owner,
                     [] {
                         // The flow is looked up at the moment of the press, and without one the
                         // press does nothing.
                         if (auto* flow = GameFlow_Template::i())
                             flow->ChangeScene(flow->menuSceneName(), LoadingMode::LoadingScreen);
                     })
            .Root,
        anchor::TopLeft, {kMargin, -kMargin});
}

void BuildInterstitialTest(Object& root) {
    Object& canvas = AddSceneCanvas(root);
    Object& area = SafeArea(canvas);
    Object& content = AddPanel(area).Content;
    auto& tester = canvas.Add<SpecialSceneBeah>();
    AddBackToMenu(area, tester);
    tester.adState_Text = ValueLabel(content, "AdState", kTitle);
    PlainButton(content, "Load").OnClick(&tester, &SpecialSceneBeah::LoadAd);
    PlainButton(content, "Show").OnClick(&tester, &SpecialSceneBeah::ShowAd);
}

/// One format of the ad test scene: a heading with its status, above a row for its buttons.
struct FormatBox {
    // References into the scene tree, valid as long as the box stands; the box itself is not among
    // them.
    Object& Heading;
    Text& Status;
    Object& Buttons;
};

FormatBox AddFormatBox(Object& parent, const std::string& format) {
    Object& box = Column(parent, format, 4, Insets::All(10));
    Box(box, kInk);
    Object& heading = EvenRow(box, "Heading");
    Aligned(ValueLabel(heading, "Format", kHeading.In(kWhite), format), TextAlign::Left);
    Text& status = Aligned(ValueLabel(heading, "Status", kHeading), TextAlign::Right);
    // The button row is made here, after the heading, which puts it beneath in the column.
    return {heading, status, EvenRow(box, "Buttons", 8)};
}

void AddFormatBoxes(Object& parent, TestAdmob& tester) {
    // Wires a press to one of the tester's methods and answers the button, so that the lines below
    // can pick the part the tester keeps: its Press, or for the toggle its Caption as well.
    const auto button = [&](const FormatBox& box, const std::string& text, void (TestAdmob::*click)()) {
        return PlainButton(box.Buttons, text).OnClick(&tester, click);
    };
    const FormatBox banner = AddFormatBox(parent, "Banner");
    tester.BannerStatus = banner.Status;
    tester.Banner_LoadAd_Button = button(banner, "Load", &TestAdmob::Banner_LoadAd).Press;
    const Button toggle = button(banner, "Show", &TestAdmob::Banner_Show);
    tester.Banner_Show_Button = toggle.Press;
    tester.ShowHideBannerText = toggle.Caption;

    const FormatBox interstitial = AddFormatBox(parent, "Interstitial");
    tester.InterstitialStatus = interstitial.Status;
    tester.Interstitial_LoadAd_Button = button(interstitial, "Load", &TestAdmob::Interstitial_LoadAd).Press;
    tester.Interstitial_Show_Button = button(interstitial, "Show", &TestAdmob::Interstitial_Show).Press;
    tester.Interstitial_LoadShowAd_Button =
        button(interstitial, "Both", &TestAdmob::Interstitial_LoadShow).Press;

    const FormatBox rewarded = AddFormatBox(parent, "Rewarded");
    tester.RewardedStatus = rewarded.Status;
    tester.Rewarded_LoadAd_Button = button(rewarded, "Load", &TestAdmob::Rewarded_LoadAd).Press;
    tester.Rewarded_Show_Button = button(rewarded, "Show", &TestAdmob::Rewarded_Show).Press;
    tester.Rewarded_LoadShowAd_Button = button(rewarded, "Both", &TestAdmob::Rewarded_LoadShow).Press;
    // The timer floats over the heading instead of taking a share of its row, so the format and
    // status stay put when it is shown. It starts hidden.
    tester.Rewarded_LoadingVisuals = Floating(Icon(rewarded.Heading, "timer", kGold).Owner());
    tester.Rewarded_LoadingVisuals->SetActive(false);
}

void BuildAdTest(Object& root) {
    constexpr float kBannerRoom = 74;
    Object& canvas = AddSceneCanvas(root);
    // Made before the boxes, since their buttons bind to it and their parts are stored in it.
    auto& tester = canvas.Add<TestAdmob>();
    Object& halves = SafeArea(canvas).AddChild("Halves").Stretch({kMargin, kMargin, kBannerRoom, kMargin});
    Object& formats = Column(halves, "Formats", 8);
    AddFormatBoxes(formats, tester);

    Object& output = Column(halves, "Output", 8);
    ScrollView& scroll = ScrollColumn(output, "Scroll", 0, Insets::All(kGap));
    Box(Flexible(scroll.Owner()), kInk).CatchesPointer = true;
    tester.console =
        Aligned(Wrapping(ValueLabel(*scroll.Content, "Console", kCaption.In(kWhite))), TextAlign::Left);
    PlainButton(output, "Menu").OnClick(&tester, &TestAdmob::GoToMenu);

    // Anchors are fractions of the parent. Upright, formats runs from (0, 0.5) to (1, 1), the
    // upper half, and output takes the lower. In landscape formats runs from (0, 0) to (0.5, 1),
    // the left half less a gap on its right, and output from (0.5, 0) to (1, 1). Both names are
    // references to objects in the tree, so the capture does not depend on this function's locals.
    OnShape(halves, [&formats, &output](bool landscape) {
        formats.AnchorMin = landscape ? anchor::BottomLeft : anchor::Left;
        formats.AnchorMax = landscape ? anchor::Top : anchor::TopRight;
        formats.SetOffsets({0, 0}, {landscape ? -kGap : 0, 0});
        output.AnchorMin = landscape ? anchor::Bottom : anchor::BottomLeft;
        output.AnchorMax = landscape ? anchor::TopRight : anchor::Right;
        output.SetOffsets({0, 0}, {0, 0});
    });
}

}  // namespace

void RegisterDeveloperTools() {
    Templates::Register("DebugPanel", BuildDebugPanel);
    Templates::Register("FrameCounter", BuildFrameCounter);
    Scenes::Register("InterstitialTestScene", BuildInterstitialTest);
    // The name comes from the menu button's class, so that it is spelled in one place only.
    Scenes::Register(AdTesterMenuButton::kScene, BuildAdTest);
}

}  // namespace screens
