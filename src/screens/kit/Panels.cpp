/*
 * Assembles pop-ups: a scrim, a shadowed panel that fits its content, and the animator that brings
 * them in and out. `MakePopUp` joins the pieces, and the others also serve alone. The animator is
 * driven by the bools "active" and "instant", fades one object and may move another. At the end of
 * the way in or out it calls back, which `AddPanelAnimation` passes on to the panel's animation
 * component.
 */
#include "screens/kit/Panels.h"

#include "engine/ui/CanvasGroup.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kShadowBlur = 24;
constexpr float kShadowDrop = 8;
constexpr float kEnterScale = 0.88f;
constexpr float kExitScale = 0.95f;
constexpr float kEnterRise = 28;
constexpr float kExitSink = 12;

// With "active" and "instant" both true, two ways out of "hidden" fit, so the narrower one stands
// first; the same goes for "shown". "enter" and "exit" can turn into each other midway, and then
// the callback at the end of the broken-off state is not reached. The ways on request lead through
// "hide" or "show" again, whose callbacks thus run once more.
const std::vector<Transition> kEnterExitTransitions = {
    {"hidden", "show", {{"active", true}, {"instant", true}}},
    {"hidden", "enter", {{"active", true}}},
    {.From = "hidden", .To = "hide", .OnRequest = true},
    {"enter", "exit", {{"active", false}}},
    {.From = "enter", .To = "shown", .AtEnd = true},
    {.From = "show", .To = "shown", .AtEnd = true},
    {"shown", "hide", {{"active", false}, {"instant", true}}},
    {"shown", "exit", {{"active", false}}},
    {.From = "shown", .To = "show", .OnRequest = true},
    {"exit", "enter", {{"active", true}}},
    {.From = "exit", .To = "hidden", .AtEnd = true},
    {.From = "hide", .To = "hidden", .AtEnd = true},
};

}  // namespace

Panel AddPanel(Object& parent, PanelOptions options) {
    Object& frame = parent.AddChild("Frame").Stretch();
    Object& panel = Column(frame, "Panel", 0);
    panel.Add<ContentSizeFitter>();
    ShrinkToFit(panel);

    // Floating keeps the shadow out of the column, and being added before the content puts it
    // behind. It reaches 24 past each side and is then lowered by 8, which leaves 16 above and 32
    // below.
    auto& shadow = Floating(panel.AddChild("Shadow")).Stretch(Insets::All(-kShadowBlur)).Add<Image>();
    shadow.Owner().Position.y -= kShadowDrop;
    shadow.Picture = Sprite::SoftBox(kPanelRadius, kShadowBlur);
    shadow.Mode = ImageMode::Sliced;
    shadow.Tint = kShadow;

    Object& content = Column(panel, "Content");
    // Stops presses on the panel from reaching a scrim behind it.
    Box(content, kIvory, kPanelRadius).CatchesPointer = true;
    // Runs again long after this call has returned, so `options` is copied, while the panel and
    // its layout live on in the scene.
    OnShape(panel, [&panel, &layout = *content.Get<LinearLayout>(), options](bool landscape) {
        panel.SizeDelta.x = landscape ? options.LandscapeWidth : options.Width;
        layout.Padding = Insets::Sides(kPanelPadding, landscape ? kPanelPaddingLandscape : kPanelPadding);
    });
    // Hands out the frame, not the panel: an animation can then scale or move the frame without
    // touching the scale that `ShrinkToFit` writes to the panel.
    return {frame, content};
}

LocalizationText& Title(Object& content, const std::string& key) {
    // Keeps the title clear of the close button, on both sides so that it stays centred. With a
    // touch target of 48 and a padding of 20 the inset is 36, which ends 56 from the panel's edge:
    // the button's 48 and its 8 from the corner.
    return Label(EvenRow(content, "Title", 0, Insets::Sides(kTouchTarget + 8 - kPanelPadding, 0)), key,
                 kTitle);
}

Button CloseButton(Object& content) {
    const Button close = IconButton(content, "Close", "close", {kClear, kSlate});
    Pin(close.Root, anchor::TopRight, {-8, -8});
    return close;
}

Animator& AddEnterExitAnimator(Object& faded, Object* moved, Action entered, Action exited, Motion motion) {
    auto& group = faded.GetOrAdd<CanvasGroup>();
    group.Alpha = 0;
    const bool grows = motion == Motion::Grow;
    const auto state = [&](std::string name, float length, Curve alpha, Curve move, const Action& atEnd) {
        // Read before `alpha` is moved from. The last key decides: "enter" ends at 1 and takes
        // presses from its start, "exit" ends at 0 and refuses them from its start.
        const bool takesPresses = alpha.Keys.back().Value == 1;
        AnimatorState made{
            std::move(name), length, {Track::Alpha(faded, std::move(alpha))}, {{length, atEnd}}};
        if (moved) made.Tracks.push_back(grows ? Track::Scale(*moved, move) : Track::Y(*moved, move));
        made.OnEnter = [&group, takesPresses](Animator&) { group.Interactable = takesPresses; };
        return made;
    };
    const Curve none{{0, 0}}, whole{{0, 1}}, inPlace{{0, grows ? 1.f : 0.f}};
    const Curve entering = grows ? Curve{{0, kEnterScale}, {kEnterSeconds, 1, Ease::OutBack}}
                                 : Curve{{0, -kEnterRise}, {kEnterSeconds, 0, Ease::Out}};
    const Curve leaving = grows ? Curve{{0, 1}, {kExitSeconds, kExitScale, Ease::In}}
                                : Curve{{0, 0}, {kExitSeconds, -kExitSink, Ease::In}};

    auto& animator = faded.Add<Animator>();
    // Lets a panel open and close while game time is stopped.
    animator.RunsOn = Clock::Real;
    animator.AddParameter("active");
    animator.AddParameter("instant");
    animator.Layers = {
        {{state("hidden", 0, none, inPlace, {}),
          state("enter", kEnterSeconds, {{0, 0}, {kEnterSeconds, 1, Ease::Out}}, entering, entered),
          state("show", 0, whole, inPlace, entered), state("shown", 0, whole, inPlace, {}),
          state("exit", kExitSeconds, {{0, 1}, {kExitSeconds, 0}}, leaving, exited),
          state("hide", 0, none, inPlace, exited)},
         kEnterExitTransitions}};
    return animator;
}

Template_Animation_UIPanel& AddPanelAnimation(Object& faded, Object* moved) {
    auto& animation = faded.Add<Template_Animation_UIPanel>();
    AddEnterExitAnimator(
        faded, moved, [&animation] { animation.Animator_FireInEnds(); },
        [&animation] { animation.Animator_FireOutEnds(); }, Motion::Rise);
    return animation;
}

PopUpFrame MakePopUp(Object& root, PanelOptions options) {
    MakeCanvas(root, CanvasMode::Camera, options.SortingOrder);
    // Added before the safe area, so it lies behind the panel and covers the whole canvas. The
    // root fades with everything on it, but only the frame moves, so the scrim stays in place.
    ClickArea& outside = MakeScrim(root.AddChild("Outside"));
    const Panel panel = AddPanel(SafeArea(root), options);
    return {AddPanelAnimation(root, &panel.Frame), panel.Content, outside};
}

ClickArea& MakeScrim(Object& object) {
    auto& image = object.Stretch().Add<Image>();
    image.Tint = kScrim;
    image.CatchesPointer = true;
    return object.Add<ClickArea>();
}

}  // namespace screens
