/*
 * Builds the pop-up pool, a dialog in two variants and the toast. Dialog and toast follow one
 * scheme: the game's component sits on the root, what is seen hangs in a child that starts
 * inactive, and the component is given that child as its MainPanel along with the texts to fill
 * and the animator to drive. BuildDialog makes both dialogs, which differ in the look of their
 * answers and in the consent dialog's extra Terms button. Answers reach PopUpObject through its
 * own methods.
 */
#include "screens/common/Dialogs.h"

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/Ads/Core/OpenLinkForGDPR.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/PopUps/PopUpObject.h"
#include "game/toolkit/Toasts/ToastObject.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

void BuildPool(Object& root) {
    auto& camera = root.Add<Camera>();
    camera.Depth = order::kPopUpCameraDepth;
    camera.DrawsWorld = false;
    root.Add<PopUp>();
}

Text& Answer(Object& row, std::string name, ButtonLook colors, PopUpObject& dialog,
             void (PopUpObject::*answer)()) {
    // The real clock makes MakeButton choose the animator pulse over the scale component, so that
    // the press feedback runs by that clock and not the game's.
    return *TextButton(row, std::move(name), {}, colors, {}, Clock::Real).OnClick(&dialog, answer).Caption;
}

PopUpObject& BuildDialog(Object& root, ButtonLook no, ButtonLook yes) {
    auto& dialog = root.Add<PopUpObject>();
    Object& main = root.AddChild("Dialog", false);
    MakeCanvas(main, CanvasMode::Overlay, order::kDialogOverlay);
    // Made before the panel, so it lies behind it, and outside the safe area, so it covers the
    // whole canvas.
    ClickArea& outside = MakeScrim(main.AddChild("Outside"));
    outside.OnClick.Add(&dialog, &PopUpObject::ButtonOutside);
    const Panel panel = AddPanel(SafeArea(main), {.LandscapeWidth = 560});

    dialog.MainPanel = main;
    dialog.BackgroundPanel = outside.Owner();
    // The panels are read back through these fields as parents of what follows, so each must be
    // assigned before its contents are made.
    dialog._TitlePanel = Column(panel.Content, "Title");
    dialog._TitleText = Wrapping(ValueLabel(*dialog._TitlePanel, "TitleText", kTitle));
    dialog._ContentPanel = Column(panel.Content, "Body", kGap, {.bottom = 10});
    dialog._ContentImage = Art(*dialog._ContentPanel, {}, {240, 150});
    dialog._ContentText = Wrapping(ValueLabel(*dialog._ContentPanel, "BodyText", kBody));
    dialog.YesNoPanel = EvenRow(panel.Content, "YesNo");
    dialog._NoText = Answer(*dialog.YesNoPanel, "NoButton", no, dialog, &PopUpObject::ButtonNo);
    dialog._YesText = Answer(*dialog.YesNoPanel, "YesButton", yes, dialog, &PopUpObject::ButtonYes);
    dialog.OkPanel = EvenRow(panel.Content, "Ok");
    dialog._OkText = Answer(*dialog.OkPanel, "OkButton", look::kPrimary, dialog, &PopUpObject::ButtonOK);

    dialog.Animator = AddEnterExitAnimator(main, &panel.Frame, {}, {}, Motion::Rise);
    // These names have to match the parameter and states of the animator made above.
    dialog.AnimatorControlBool = "active";
    dialog.OpeningStateName = "enter";
    dialog.ClosingStateName = "exit";
    return dialog;
}

/// The consent question, with a way to read the terms before answering it.
void BuildConsentDialog(Object& root) {
    const PopUpObject& dialog = BuildDialog(root, look::kGreen, look::kGreen);
    // It calls OpenLinkForGDPR and none of the dialog's answer methods, so reading the terms does
    // not count as an answer.
    TextButton(*dialog._ContentPanel, "Terms", "<TERMS>", look::kQuiet, "document", Clock::Real)
        .OnClick(&root.Add<OpenLinkForGDPR>(), &OpenLinkForGDPR::OpenLink);
}

void BuildToast(Object& root) {
    // Above the table's bar and the banner. In landscape a toast is lower and wider, so that even a long
    // message stays on one line below the menu's Play button.
    constexpr float kLift = 190, kLiftLandscape = 60;
    constexpr float kWidth = kReference.x - 2 * kMargin, kWidthLandscape = 700;
    auto& toast = root.Add<ToastObject>();
    Object& main = root.AddChild("Toast", false);
    MakeCanvas(main, CanvasMode::Overlay, order::kToastOverlay);

    Object& box = Row(SafeArea(main), "Message", 0, Insets::Sides(22, 12)).Place(anchor::Bottom, {}, {});
    // The fitter makes the box as wide as its message, up to this element's maximum; past that the
    // text wraps.
    auto& size = box.Add<LayoutElement>();
    OnShape(box, [&box, &size](bool landscape) {
        box.Position.y = landscape ? kLiftLandscape : kLift;
        size.Max.x = landscape ? kWidthLandscape : kWidth;
    });
    Box(box, kInk.WithAlpha(0.95f), 24);
    box.Add<ContentSizeFitter>().FitWidth = true;

    toast.MainPanel = main;
    toast.MainText = Wrapping(ValueLabel(box, "ToastText", kBody.In(kWhite)));
    toast.HorizontalLayout = box.Get<LinearLayout>();
    toast.animator = AddEnterExitAnimator(main, &box, {}, [&toast] { toast.AnimationFinished(); });
    toast.AnimControlBool = "active";
    toast.AnimShownState = "shown";
}

}  // namespace

void RegisterDialogs() {
    Templates::Register("PopUpPrefabs\\PopUpPool", BuildPool);
    Templates::Register("PopUpPrefabs/PopUpObject",
                        [](Object& root) { BuildDialog(root, look::kSecondary, look::kPrimary); });
    // For questions whose answer the game must not steer.
    Templates::Register("PopUpPrefabs/EvenChoice", BuildConsentDialog);
    Templates::Register("ToastDefaultPrefab", BuildToast);
}

}  // namespace screens
