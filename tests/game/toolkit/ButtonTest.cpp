/*
 * Drives buttons with simulated presses and checks the order and timing of their events,
 * animations, sounds and colours. ButtonTest covers the button alone, with its immediate events
 * and those that wait; CompanionTest puts the extended companion on two buttons, for presses that
 * slide, get interrupted or turn into a scroll. Listeners write short notes, and Heard returns
 * them and starts afresh, so each check covers what happened since the one before. Boxes are built
 * inactive and switched on after their parts have been set up.
 */
#include "ToolkitTest.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/SoundFrameWork/SoundStore.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/toolkit/ui/AvoidScrollRectDrag.h"
#include "game/toolkit/ui/ButtonsAnimator.h"
#include "game/toolkit/ui/ButtonsAnimator_PopUp.h"
#include "game/toolkit/ui/ButtonsAnimator_Scale.h"
#include "game/toolkit/ui/SwitchPopUp.h"
#include "game/toolkit/ui/TButton.h"
#include "game/toolkit/ui/TButton_Extended.h"

namespace game {
namespace {

// kNowhere lies off both boxes, for moving the pointer away from a button.
constexpr Vec2 kA{100, 100}, kB{300, 100}, kNowhere{400, 800};
constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kRed{1, 0, 0};

class ButtonTest : public ToolkitTest {
protected:
    // The members below are complete when this body runs, so the button exists before its box
    // becomes active.
    ButtonTest() { Box.SetActive(true); }

    void GiveAnimator() {
        Animator& animator = Box.Add<Animator>();
        // The lengths matter to the tests: pulse lasts 0.5 s and shake 1 s at normal speed.
        animator.Layers = {{{{"idle"}, {"pulse", 0.5f}, {"shake", 1}}}};
        Button.myAnimator = animator;
    }

    static SoundSystem& StartSound() {
        Object& host = Scenes::PersistentRoot().AddChild("Sound");
        // The store is initialized before the system that plays from it.
        host.Add<SoundStore>().Initialize(Resources::Load<SoundStoreSettings>("SoundStoreSettings"));
        SoundSystem& sound = host.Add<SoundSystem>();
        sound.Initialize(Resources::Load<SoundSettings>("SoundSystemSettings"), nullptr);
        return sound;
    }

    // Box has to stay above Button, because members are initialized in the order they are
    // declared.
    Object& Box = AddBox(Page, kA);
    TButton& Button = Box.Add<TButton>();
};

TEST_F(ButtonTest, ImmediateEventsComeAtOnceAndWaitedOnesInALaterFrame) {
    Button.OnClickDown_zero.AddUnowned(Note("down"));
    Button.OnClickUp_zero.AddUnowned(Note("up"));
    Button.OnClick_zero.AddUnowned(Note("click"));
    Button.OnClick_zero_data.AddUnowned(Note("click data"));
    Button.OnClick.AddUnowned(Note("waited"));
    Vec2 clickedAt{0};
    Button.OnClick_data.AddUnowned([&](const PointerData& data) { clickedAt = data.Position; });

    Tap(kA);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click", "click data"));
    // Moving runs a further frame, which brings the waited events. They carry the position of the
    // click, not the place where the pointer is by then.
    MoveTo(kNowhere);
    EXPECT_THAT(Heard(), ElementsAre("waited"));
    EXPECT_EQ(clickedAt, kA);
}

TEST_F(ButtonTest, TheWaitFollowsTheAnimationOnRealTimeAndIgnoresASecondClick) {
    GiveAnimator();
    Button.Animate_OnDown = false;
    Button.Animate_OnClick = true;
    Button.waitTime_click = 0.2f;
    Button.OnClick_zero.AddUnowned(Note("click"));
    Button.OnClick.AddUnowned(Note("waited"));
    // With the game's time stopped, the wait can end on real time alone.
    Time::Scale = 0;

    Tap(kA);
    // At speed 4 the pulse of 0.5 s takes 0.125 s; with the waiting time of 0.2 s, the waited
    // event is due after 0.325 s.
    EXPECT_EQ(Button.myAnimator->Speed, 4);
    Tap(kA);
    RunFrames(17);  // One short of 0.2 + 0.5 / 4 seconds.
    EXPECT_THAT(Heard(), ElementsAre("click"));
    // The speed is already back to normal, since the pulse ends before the wait does.
    EXPECT_EQ(Button.myAnimator->Speed, 1);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("waited"));

    // With double clicks allowed, both taps count and each gets its own waited event.
    Button.allow_dobleClick_click = true;
    Tap(kA);
    Tap(kA);
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("click", "click", "waited", "waited"));
}

TEST_F(ButtonTest, ATapDuringThePressAnimationIsIgnoredEvenWithoutWaitedListeners) {
    GiveAnimator();
    Box.Add<TButton_Extended>().OnClick.AddUnowned(Note("click"));
    Tap(kA);
    Tap(kA);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    // After 0.125 s the press animation is over, so the next tap counts again.
    RunFor(0.5f / 4);
    Tap(kA);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    RunFor(1);
    EXPECT_EQ(Button.myAnimator->Speed, 1);
}

TEST_F(ButtonTest, DisablingDropsTheWaitAndFreesTheButton) {
    Button.waitTime_click = 0.5f;
    Button.OnClick_zero.AddUnowned(Note("click"));
    Button.OnClick.AddUnowned(Note("waited"));
    Tap(kA);
    // Disabling drops the pending event, and the button accepts the next tap at once instead of
    // treating it as a second click. That is why two clicks lead to one waited event.
    Button.SetEnabled(false);
    Button.SetEnabled(true);
    Tap(kA);
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("click", "click", "waited"));
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableLooksSoAndRefuses) {
    GiveAnimator();
    Button.use_Advanced = Button.Animate_Disabled = true;
    Button.color_disabled = kRed;
    Color told;
    Button.OnImageColorChanged.AddUnowned([&](int index, const auto& colors) { told = colors[index]; });
    Button.OnClick_zero.AddUnowned(Note("click"));
    Button.OnClickDisabled.AddUnowned(Note("refused"));
    auto& companion = Box.Add<TButton_Extended>();
    // The refusal is still reported, but "pressed" must not appear among the notes.
    companion.AnimsWhenDisabled = false;
    companion.OnAnimDown.AddUnowned(Note("pressed"));
    companion.OnClick.AddUnowned(Note("companion click"));
    companion.OnClick_Disabled.AddUnowned(Note("companion refused"));

    Button.SetInteractable(false);
    Tap(kA);
    // The companion hears of the refusal before the button's own listeners do.
    EXPECT_THAT(Heard(), ElementsAre("companion refused", "refused"));
    EXPECT_EQ(Button.myAnimator->CurrentState()->Name, "shake");
    EXPECT_EQ(Box.Get<Image>()->Tint, kRed);
    EXPECT_EQ(told, kRed);
}

TEST_F(ButtonTest, SoundsComeWithThePressAfterTheirDelay) {
    const SoundSystem& sound = StartSound();
    Button.sound_delay = 0.1f;
    Press(kA);
    // Five frames fall just short of 0.1 s and the sixth reaches it.
    RunFrames(5);
    EXPECT_FALSE(sound.IsPlayingSound("click"));
    RunFrames();
    EXPECT_TRUE(sound.IsPlayingSound("click"));
    Release();

    Button.SetInteractable(false);
    Tap(kA);
    EXPECT_FALSE(sound.IsPlayingSound("noclick"));
    // Without this flag a refused press is silent. With it the sound comes in the press itself,
    // although sound_delay is still 0.1.
    Button.sound_disabled = true;
    Press(kA);
    EXPECT_TRUE(sound.IsPlayingSound("noclick"));
}

class CompanionTest : public ToolkitTest {
protected:
    // Each note starts with the button's name, so an event that reaches the wrong button shows up
    // in the lists.
    TButton_Extended& AddButton(Object& parent, Vec2 at, const std::string& name) {
        Object& box = AddBox(parent, at);
        box.Add<TButton>();
        auto& companion = box.Add<TButton_Extended>();
        companion.OnClick.AddUnowned(Note(name + " click"));
        companion.OnAnimDown.AddUnowned(Note(name + " down"));
        companion.OnAnimUp.AddUnowned(Note(name + " up"));
        box.SetActive(true);
        return companion;
    }

    // A and B have to come before Box and Back, which are taken from A when the fixture is built.
    TButton_Extended& A = AddButton(Page, kA, "A");
    TButton_Extended& B = AddButton(Page, kB, "B");
    Object& Box = A.Owner();
    Image& Back = *Box.Get<Image>();
};

TEST_F(CompanionTest, AClickNeedsItsPressAndReleaseOnOneButton) {
    const auto slide = [&](std::initializer_list<Vec2> way) {
        Press(kA);
        for (const Vec2 point : way) MoveTo(point);
        Release();
        return Heard();
    };
    // The click comes before the button is let go. Sliding off gives an "up" at once and another
    // on release, and B hears nothing, since the press did not begin on it.
    EXPECT_THAT(slide({}), ElementsAre("A down", "A click", "A up"));
    EXPECT_THAT(slide({kB}), ElementsAre("A down", "A up", "A up"));
    EXPECT_THAT(slide({kNowhere, kA}), ElementsAre("A down", "A up", "A down", "A click", "A up"));
    // Coming back still shows the button as pressed, but the release no longer clicks.
    A.CanGoOut = false;
    EXPECT_THAT(slide({kNowhere, kA}), ElementsAre("A down", "A up", "A down", "A up"));
}

TEST_F(CompanionTest, AnInterruptedPressLetsGoWithoutAClick) {
    TButton_Extended::AttachToInitialization();
    // Keeps the page through the scene change in the last case, so that both buttons can still be
    // pressed afterwards.
    Scenes::Keep(Page);
    Scenes::Register("Other", [](Object&) {});
    const std::pair<const char*, Action> interruptions[] = {
        {"cancelled by the game", TButton_Extended::CancelClick},
        {"cancelled by the device", [] { Send(Input::CancelEvent{}); }},
        {"focus lost", [] { App::NotifyFocus(false); }},
        {"scene changed", [] { Scenes::Load("Other"); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Press(kA);
        EXPECT_THAT(Heard(), ElementsAre("A down"));
        interrupt();
        Release();
        // One or more releases are accepted, but no click. The tap on B then shows that the
        // pointer is free for a new press.
        EXPECT_THAT(Heard(), testing::AllOf(testing::Contains("A up"), testing::Each("A up")));
        Tap(kB);
        EXPECT_THAT(Heard(), ElementsAre("B down", "B click", "B up"));
    }
}

TEST_F(CompanionTest, AScrollTakesThePressUnlessTheButtonAvoidsIt) {
    Object& view = Page.AddChild("View").Stretch();
    Object& content = view.AddChild("Content").Place(anchor::Top, {0, 0}, {540, 2000});
    view.Add<ScrollView>().Content = content;
    Object& button = AddButton(content, {100, 1540}, "C").Owner();
    // The start is worked out on every call because the content may have scrolled. The pointer
    // moves 40 units in two steps.
    const auto drag = [&] {
        const Vec2 start = ScreenRect(button).Center();
        Press(start);
        MoveTo(start + Vec2(0, 20));
        MoveTo(start + Vec2(0, 40));
        Release();
        return Heard();
    };

    auto& blocker = button.Add<AvoidScrollRectDrag>();
    EXPECT_THAT(drag(), testing::Contains("C click"));
    EXPECT_EQ(content.Position.y, 0);
    // With the blocker off, the scroll view takes over the press: the button is let go without a
    // click and the content moves.
    blocker.SetEnabled(false);
    EXPECT_THAT(drag(), ElementsAre("C down", "C up", "C up"));
    EXPECT_GT(content.Position.y, 0);
}

TEST_F(CompanionTest, TheScaleTurnsBackFromWhereItGotAndStandsStillWithItsClock) {
    auto& scale = Box.Add<ButtonsAnimator_Scale>();
    scale.target = Box;
    Press(kA);
    RunFrames(5);
    // After 40 % of the way from 1 to 0.8 the scale is 1 - 0.4 * 0.2 = 0.92. The way back starts
    // there, so halfway is 0.96; starting from 0.8 would give 0.9.
    EXPECT_NEAR(Box.Scale.x, 0.92f, 1e-4f);
    Release();
    RunFrames(2);
    EXPECT_NEAR(Box.Scale.x, 0.96f, 1e-4f);
    RunFrames(5);
    EXPECT_EQ(Box.Scale, Vec2(1));

    // The animation follows the game's time at first and stands still with it. Changing the clock
    // during the press lets it reach 0.8.
    Time::Scale = 0;
    Press(kA);
    RunFor(1);
    EXPECT_EQ(Box.Scale, Vec2(1));
    scale.RunsOn = Clock::Real;
    RunFor(1);
    EXPECT_EQ(Box.Scale, Vec2(0.8f));
    // Deactivating resets the scale at once, so a hidden button does not come back shrunken.
    Box.SetActive(false);
    EXPECT_EQ(Box.Scale, Vec2(1));
}

TEST_F(CompanionTest, ImagesBlendAndReturnEachToItsOwnColourEvenWhenTheClickHidesThem) {
    Box.SetActive(false);
    Image& icon = Box.AddChild("Icon").Add<Image>();
    icon.Tint = kRed;
    auto& colors = Box.Add<ButtonsAnimator>();
    colors.BackImage = Back;
    colors.BackImage_others = {icon};
    colors.finalColor = kBlack;
    Box.SetActive(true);
    // The click hides the box in the middle of the press, before the colours can blend back.
    A.OnClick.AddUnowned([&] { Box.SetActive(false); });

    Press(kA);
    RunFrames(5);
    // At 40 % of the blend from white to black, green is 1 - 0.4 = 0.6.
    EXPECT_NEAR(Back.Tint.g, 0.6f, 1e-4f);
    RunFor(0.3f);
    EXPECT_EQ(icon.Tint, kBlack);
    Release();
    Box.SetActive(true);
    // The resting colours differ, so returning both images to one shared colour would fail here.
    EXPECT_EQ(Back.Tint, kWhite);
    EXPECT_EQ(icon.Tint, kRed);
}

TEST_F(CompanionTest, TextAndOutlineBlendWithoutAnImage) {
    Box.SetActive(false);
    Object& label = Box.AddChild("Label");
    auto& colors = Box.Add<ButtonsAnimator_PopUp>();
    colors.text = label.Add<Text>();
    colors.outline = label.Add<Outline>();
    colors.finalColor_text = kBlack;
    colors.finalColor_textOutline = kRed;
    // Read before the press, so that the end can be compared with the outline's own colour. No
    // BackImage is set, and the blend has to work without it.
    const Color outlineAtRest = colors.outline->EffectColor;
    Box.SetActive(true);

    Press(kA);
    RunFor(0.3f);
    EXPECT_EQ(colors.text->Tint, kBlack);
    EXPECT_EQ(colors.outline->EffectColor, kRed);
    Release();
    RunFor(0.3f);
    EXPECT_EQ(colors.text->Tint, kWhite);
    EXPECT_EQ(colors.outline->EffectColor, outlineAtRest);
}

TEST_F(CompanionTest, ASwitchKeepsOneOptionSelectedAcrossHidingAndPreviews) {
    // The page stays off until the options are registered and the initial value is set.
    Page.SetActive(false);
    auto& group = Page.Add<SwitchPopUp>();
    for (const auto& [key, button] : {std::pair{"DrawOne", &A}, {"DrawThree", &B}}) {
        auto& option = button->Owner().Add<SwitchAnimator_PopUp>();
        option.BackImage = button->Owner().Get<Image>();
        option.finalColor = kRed;
        group.Options.Add(key, option);
    }
    Lines chosen;
    group.OnSwitchSelected.AddUnowned([&](const std::string& key) { chosen.push_back(key); });
    // Returns the colours of A and B once a blend has had time to finish.
    const auto settledLooks = [&] {
        RunFor(0.3f);
        return std::vector{Back.Tint, B.Owner().Get<Image>()->Tint};
    };

    group.SetInitialValue("DrawOne");
    Page.SetActive(true);
    Press(kB);
    // Holding B shows it as selected while A keeps its look. Letting go elsewhere undoes the
    // preview and announces nothing, and neither did the initial value.
    EXPECT_THAT(settledLooks(), ElementsAre(kRed, kRed));
    MoveTo(kNowhere);
    Release();
    EXPECT_THAT(settledLooks(), ElementsAre(kRed, kWhite));
    EXPECT_THAT(chosen, IsEmpty());

    Tap(kB);
    Page.SetActive(false);
    Page.SetActive(true);
    EXPECT_THAT(settledLooks(), ElementsAre(kWhite, kRed));
    // A tap on the selected option keeps it selected but still raises the event, hence two equal
    // entries.
    Tap(kB);
    EXPECT_THAT(settledLooks(), ElementsAre(kWhite, kRed));
    EXPECT_THAT(chosen, ElementsAre("DrawThree", "DrawThree"));
}

}  // namespace
}  // namespace game
