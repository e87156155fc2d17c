#include "screens/tutorial/TutorialOverlay.h"

#include "engine/ui/Layout.h"
#include "game/progression/tutorial/TutorialComponentBlock.h"
#include "game/progression/tutorial/TutorialComponent_Arrow.h"
#include "game/progression/tutorial/TutorialComponent_FinishButton.h"
#include "game/progression/tutorial/TutorialComponent_Focus.h"
#include "game/progression/tutorial/TutorialComponent_Label.h"
#include "game/progression/tutorial/TutorialComponent_RCMask.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kArrowSize = 52;
constexpr float kArrowTravel = 26;
constexpr float kPulse = 0.025f;

template <class Part>
Part& AddAnimated(Object& object) {
    auto& part = object.Add<Part>();
    part.AnimationTime = kEnterSeconds;
    return part;
}

TutorialComponent_RCMask& AddMask(Object& panel, TutorialComponent_FinishButton& finish) {
    Object& object = panel.AddChild("Mask").Stretch();
    object.SetSiblingIndex(0);
    auto& mask = object.Add<TutorialComponent_RCMask>();
    mask.Mask = object.AddChild("Hole").Place(anchor::Center, {0, 0}, Vec2(96));
    for (const char* side : {"Right", "Left", "Above", "Below"}) {
        Object& blocker = object.AddChild(side).Stretch();
        blocker.Add<UIRayCastReciever>();
        blocker.Add<ClickArea>().OnClick.Add(&finish, &TutorialComponent_FinishButton::BackPanelClicked);
        mask.Blockers.push_back(blocker);
    }
    // The blockers overlap at the corners, so the shade is made of four pieces that do not.
    const auto shade = [&](Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
        Object& piece = mask.Mask->AddChild("Shade");
        piece.AnchorMin = min;
        piece.AnchorMax = max;
        piece.SetOffsets(offsetMin, offsetMax);
        piece.Add<Image>().Tint = kScrim;
    };
    constexpr float kFar = 3000;
    shade(anchor::BottomRight, anchor::TopRight, {0, 0}, {kFar, 0});
    shade(anchor::BottomLeft, anchor::TopLeft, {-kFar, 0}, {0, 0});
    shade(anchor::TopLeft, anchor::TopRight, {-kFar, 0}, {kFar, kFar});
    shade(anchor::BottomLeft, anchor::BottomRight, {-kFar, -kFar}, {kFar, 0});
    return mask;
}

TutorialComponent_Focus& AddFocus(Object& panel) {
    Object& frame = panel.AddChild("Focus").Place(anchor::Center, {0, 0}, Vec2(96));
    Box(frame, kGold, 10, 5);
    auto& focus = AddAnimated<TutorialComponent_Focus>(frame);
    focus.Masked = frame.Add<CanvasGroup>();
    focus.Mask_RT = frame;
    focus.Offset_Vector = Vec2(10);
    focus.GiggleDelta = kPulse / 2;
    return focus;
}

TutorialComponent_Arrow& AddArrow(Object& panel, Object& hole) {
    Object& object = Icon(panel, "arrow_down", kGold, kArrowSize).Owner();
    object.Place(anchor::Center, {0, 0}, Vec2(kArrowSize));
    auto& arrow = AddAnimated<TutorialComponent_Arrow>(object);
    arrow.Arrow_CG = object.Add<CanvasGroup>();
    arrow.Arrow_RT = object;
    arrow.PingPong = true;
    arrow.PointingTime = 0.5f;
    const float nearest = kArrowSize / 2 + kGap;
    arrow.InitialPos.RectTransform =
        hole.AddChild("From").Place(anchor::Top, {0, nearest + kArrowTravel}, {0, 0});
    arrow.FinalPos.RectTransform = hole.AddChild("To").Place(anchor::Top, {0, nearest}, {0, 0});
    arrow.InitialPos.Curve = arrow.FinalPos.Curve = Curve::Unit(Ease::InOut);
    return arrow;
}

TutorialComponent_Label& AddLabel(Object& area, const std::string& textKey) {
    Object& card = Column(area, "TutorialText", 0, Insets::Sides(kPanelPaddingLandscape, kGap));
    card.Place(anchor::Top, {0, -kMargin}, {kPanelWidth, 0}).Add<ContentSizeFitter>();
    Box(card, kIvory);
    Wrapping(Label(card, textKey, kBody));
    auto& label = AddAnimated<TutorialComponent_Label>(card);
    label.Label_CG = card.Add<CanvasGroup>();
    label.Label_RT = card;
    return label;
}

TutorialComponent_FinishButton& AddFinishButton(Object& area) {
    // The holder pulses, which leaves the button's own scale to the press.
    Object& holder = area.AddChild("Finish");
    holder.SetSize({220, kButtonHeight});
    OnShape(holder, [&holder](bool landscape) {
        // In portrait it stays clear of the bar at the bottom of a scene.
        Pin(holder, anchor::Bottom, {0, (landscape ? 0 : table::kBarHeight + 2 * kGap) + 2 * kMargin});
    });
    auto& finish = AddAnimated<TutorialComponent_FinishButton>(holder);
    finish.canvasGroup = holder.Add<CanvasGroup>();
    finish.Button_RT = holder;
    finish.GiggleDelta = kPulse;
    TextButton(holder, "FinishTutorial", "<GOT_IT>", look::kPrimary)
        .OnClick(&finish, &TutorialComponent_FinishButton::FinishButton)
        .Root.Stretch();
    return finish;
}

TutorialComponentBlock& AddBlock(Object& panel) {
    Object& object = panel.AddChild("Block").Stretch();
    auto& block = object.Add<TutorialComponentBlock>();
    block.Blocker = object.Add<UIRayCastReciever>();
    return block;
}

}  // namespace

Tutorial& AddTutorial(Object& sceneRoot, const std::string& alias, const std::string& textKey) {
    Object& root = sceneRoot.AddChild(alias, false);
    Object& panel = root.AddChild("TutorialPanel", false);
    MakeCanvas(panel, CanvasMode::Camera, order::kSceneInterface + 1);
    Object& area = SafeArea(panel);
    auto& label = AddLabel(area, textKey);
    auto& finish = AddFinishButton(area);
    auto& mask = AddMask(panel, finish);

    auto& tutorial = root.Add<Tutorial>();
    tutorial.Alias = alias;
    tutorial.MainPanel = panel;
    tutorial.Components = {mask,  AddFocus(panel), AddArrow(panel, *mask.Mask),
                           label, finish,          AddBlock(panel)};
    OnShape(panel, [&tutorial](bool) {
        // On the next frame, when the scene below has its new layout.
        tutorial.After(0, [&tutorial] {
            for (const auto& part : tutorial.Components) {
                if (part && tutorial.isActive()) part->Realign();
            }
        });
    });
    root.SetActive(true);
    return tutorial;
}

}  // namespace screens
