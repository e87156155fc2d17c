/*
 * Builds the kit's pressable things: text, icon and bar buttons, switch rows and rows of choices.
 * All of them start from Pressable, which makes an object take the pointer, gives it the press
 * components and dims it while it is not interactable. MakeButton adds movement on a press, in one
 * of two ways depending on the clock; switch rows and choice options go without it. Pin places an
 * object that already has its size at a point of its parent.
 */
#include "screens/kit/Buttons.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/toolkit/ui/ButtonsAnimator_Scale.h"
#include "game/toolkit/ui/SwitchAnimator_PopUp.h"
#include "game/toolkit/ui/SwitchPopUp.h"
#include "screens/kit/Layouts.h"

namespace screens {
namespace {

using namespace theme;

/// A button without any feedback of its own.
Button Pressable(Object& object) {
    object.GetOrAdd<Graphic>().CatchesPointer = true;
    auto& group = object.GetOrAdd<CanvasGroup>();
    auto& press = object.Add<TButton>();
    auto& click = object.Add<TButton_Extended>();
    // A button that is not interactable shows no press. One that is disabled while it looks pressed, as
    // a button whose own click disables it, is let back to its rest look.
    click.AnimsWhenDisabled = false;
    // Shared by the three handlers, which outlive this function, so it cannot be a plain local.
    auto looksPressed = std::make_shared<bool>(false);
    click.OnAnimDown.Add(&group, [looksPressed] { *looksPressed = true; });
    click.OnAnimUp.Add(&group, [looksPressed] { *looksPressed = false; });
    press.OnImageColorChanged.Add(&group, [&press, &click, &group, looksPressed] {
        group.Alpha = press.Interactable() ? 1 : kDisabledAlpha;
        // Raising OnAnimUp also runs the handler above, which clears the flag, so a further colour
        // change while disabled does not raise it again.
        if (!press.Interactable() && *looksPressed) click.OnAnimUp.Raise();
    });
    return {object, press, click};
}

void ShrinkWhilePressed(Object& object) {
    auto& scale = object.Add<ButtonsAnimator_Scale>();
    scale.target = object;
    scale.finalScale = kPressedScale;
    scale.time_In = kPressSeconds;
    scale.time_Out = kReleaseSeconds;
    scale.curve_in = Curve::Unit(Ease::Out);
    scale.curve_out = Curve::Unit(Ease::OutBack);
}

void PulseWhenPressed(const Button& button) {
    const float length = kPressSeconds + kReleaseSeconds;
    // One curve holds press and release: from 1 down to kPressedScale at kPressSeconds, then back
    // to 1 at the end. The state that plays it takes its name from the button, so that the two
    // match.
    const Curve pulse{{0, 1}, {kPressSeconds, kPressedScale, Ease::Out}, {length, 1, Ease::Out}};
    auto& animator = button.Root.Add<Animator>();
    animator.RunsOn = Clock::Real;
    animator.Layers = {
        {.States = {{"rest", 0, {Track::Scale(button.Root, {{0, 1}})}},
                    {button.Press.animation_state_name, length, {Track::Scale(button.Root, pulse)}}}}};
    button.Press.myAnimator = animator;
    button.Press.animator_speed = 1;
}

Object& SwitchTrack(Object& parent, std::string name, Color color, Vec2 knobAt) {
    constexpr float kKnob = 26, kInset = 3;
    Object& track = parent.AddChild(std::move(name)).Stretch();
    Box(track, color, kRound);
    // The inset points inwards from either end: +3 at the left, where x is 0, and -3 at the right.
    // With 3 on both sides the knob of 26 fills the switch's height of 32.
    Box(track.AddChild("Knob").Place(knobAt, {knobAt.x == 0 ? kInset : -kInset, 0}, Vec2(kKnob)), kWhite,
        kRound);
    return track;
}

SwitchAnimator_PopUp& Option(Object& row, const ChoiceOption& option) {
    Object& object = EvenRow(row, option.Id, 0, Insets::Sides(6, 0));
    // The same green at zero alpha, so that the change to finalColor alters opacity and not hue.
    Image& face = Box(object, kGreen.WithAlpha(0), kBoxRadius - 4);
    LocalizationText& label = Label(object, option.TextKey, kHeading.Sized(19));
    Pressable(object);
    auto& animator = object.Add<SwitchAnimator_PopUp>();
    animator.BackImage = face;
    animator.text = label;
    animator.initialColor = face.Tint;
    animator.finalColor = kGreen;
    animator.initialColor_text = label.Tint;
    animator.finalColor_text = kWhite;
    animator.time = kSwitchSeconds;
    return animator;
}

}  // namespace

Button MakeButton(Object& object, Clock clock) {
    const Button button = Pressable(object);
    if (clock == Clock::Game) {
        ShrinkWhilePressed(object);
    } else {
        PulseWhenPressed(button);
    }
    return button;
}

Button TextButton(Object& parent, std::string name, const std::string& key, ButtonLook colors,
                  const std::string& icon, Clock clock) {
    Object& object = Sized(Row(parent, std::move(name), 10, Insets::Sides(20, 4)), {}, kButtonHeight);
    Box(object, colors.Face, kRound);
    Button button = MakeButton(object, clock);
    if (!icon.empty()) button.Symbol = &Icon(object, icon, colors.Content, 26);
    button.Caption = &Label(object, key, kHeading.In(colors.Content));
    return button;
}

Button IconButton(Object& parent, std::string name, const std::string& icon, ButtonLook colors, float size) {
    Object& object = Sized(parent.AddChild(std::move(name)), size, size);
    Box(object, colors.Face, kRound);
    Button button = MakeButton(object);
    // Half the size, rounded to an even number: 46 / 4 = 11.5 rounds to 12 and gives 24.
    button.Symbol = &Icon(object, icon, colors.Content, std::round(size / 4) * 2);
    return button;
}

Button BarButton(Object& parent, std::string name, const std::string& icon, const std::string& key,
                 Color iconTint) {
    Button button = MakeButton(Column(parent, std::move(name), 2, Insets::Sides(2, 6)));
    button.Symbol = &Icon(button.Root, icon, iconTint, 30);
    button.Caption = &Label(button.Root, key, kBarLabel);
    return button;
}

Object& Pin(Object& object, Vec2 at, Vec2 offset) {
    // The size must be set before this call, as the position is worked out from it. Moving the
    // pivot from the given corner or edge to the centre needs half the size made up for. A badge
    // of 66 at the top left with offset (-7, 9) has its centre put at (-7 + 33, 9 - 33) = (26,
    // -24), so its corner is still at (-7, 9). The centred pivot lets a press shrink it about its
    // middle.
    const Vec2 size = object.SizeDelta;
    Floating(object).Place(at, offset + (anchor::Center - at) * size, size).Pivot = anchor::Center;
    return object;
}

Switch SwitchRow(Object& parent, std::string name, const std::string& icon, const std::string& key) {
    Button button = Pressable(Sized(Row(parent, std::move(name)), {}, kTouchTarget + 4));
    button.Symbol = &Icon(button.Root, icon, kGreen);
    button.Caption = &Aligned(Label(button.Root, key, kBody), TextAlign::Left);
    Flexible(button.Caption->Owner());
    Object& holder = Sized(button.Root.AddChild("Switch"), 56, 32);
    // Made before the On track, which therefore lies over it; inside the braces below, On would
    // come first.
    Object& off = SwitchTrack(holder, "Off", kPebble, anchor::Left);
    return {button, SwitchTrack(holder, "On", kGreen, anchor::Right), off};
}

SwitchPopUp& Choice(Object& parent, std::string name, const std::string& captionKey,
                    const std::vector<ChoiceOption>& options) {
    Object& column = Column(parent, std::move(name), 6);
    Aligned(Label(column, captionKey, kCaption), TextAlign::Left);
    Object& row = Sized(EvenRow(column, "Options", 0, Insets::All(4)), {}, kChoiceHeight);
    Box(row, kSand);
    auto& group = row.Add<SwitchPopUp>();
    for (const ChoiceOption& option : options) group.Options.Set(option.Id, Option(row, option));
    return group;
}

}  // namespace screens
