#include "screens/common/DeveloperTools.h"

#include "engine/scene/Templates.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/BasicTools/fps.h"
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
    TextButton(panel.Content, "FakeLevels", {}, look::kPrimary)
        .OnClick(&debug, &DebugPanel::DebugPanel_FakeLevels)
        .Caption->Content = "Fake progress";
    panel.Frame.SetActive(false);
    debug.MainPanel = panel.Frame;
}

void BuildFrameCounter(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, order::kToastOverlay);
    Object& tag = EvenRow(SafeArea(root), "Tag").Place(anchor::Top, {0, -4}, {80, 26});
    Box(tag, kGlass, kRound);
    root.Add<fps>().texto = ValueLabel(tag, "FramesPerSecond", kBarLabel);
}

}  // namespace

void RegisterDeveloperTools() {
    Templates::Register("DebugPanel", BuildDebugPanel);
    Templates::Register("FrameCounter", BuildFrameCounter);
}

}  // namespace screens
