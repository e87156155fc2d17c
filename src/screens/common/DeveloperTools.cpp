#include "screens/common/DeveloperTools.h"

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/BasicTools/fps.h"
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
    const Button button = TextButton(parent, text, {}, look::kPrimary);
    button.Caption->Content = text;
    return button;
}

void BuildDebugPanel(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, order::kToastOverlay);
    auto& debug = root.Add<DebugPanel>();
    Object& area = SafeArea(root);
    Pin(IconButton(area, "DebugToggle", "bug", look::kGlass)
            .OnClick(&debug, &DebugPanel::DebugPanel_Activate)
            .Root,
        anchor::Left, {kMargin, 0});

    const Panel panel = AddPanel(area, {.Width = 360, .LandscapeWidth = 360});
    ValueLabel(panel.Content, "Title", kTitle, "Debug");
    debug.FakeInput = NumberField(panel.Content, "FakeInput");
    PlainButton(panel.Content, "Fake progress").OnClick(&debug, &DebugPanel::DebugPanel_FakeLevels);
    panel.Frame.SetActive(false);
    debug.MainPanel = panel.Frame;
}

void BuildFrameCounter(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, order::kToastOverlay);
    Object& tag = EvenRow(SafeArea(root), "Tag").Place(anchor::Top, {0, -4}, {80, 26});
    Box(tag, kGlass, kRound);
    root.Add<fps>().texto = ValueLabel(tag, "FramesPerSecond", kBarLabel);
}

void BuildInterstitialTest(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    AddBackground(root);
    Object& canvas = root.AddChild("Canvas");
    MakeCanvas(canvas, CanvasMode::Camera, order::kSceneInterface);
    Object& content = AddPanel(SafeArea(canvas)).Content;
    auto& tester = canvas.Add<SpecialSceneBeah>();
    tester.adState_Text = ValueLabel(content, "AdState", kTitle);
    PlainButton(content, "Load").OnClick(&tester, &SpecialSceneBeah::LoadAd);
    PlainButton(content, "Show").OnClick(&tester, &SpecialSceneBeah::ShowAd);
}

}  // namespace

void RegisterDeveloperTools() {
    Templates::Register("DebugPanel", BuildDebugPanel);
    Templates::Register("FrameCounter", BuildFrameCounter);
    Scenes::Register("InterstitialTestScene", BuildInterstitialTest);
}

}  // namespace screens
