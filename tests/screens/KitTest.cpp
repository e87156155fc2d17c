/*
 * Tests the shared widgets inside the running game, by taps and by pictures. `SetUp` registers a
 * sample pop-up under the name of the menu scene, so that booting the game leads to it. The
 * sample's listeners write what they receive to `heard`, and the tests compare that list, in
 * order, with what they tapped. The panel has to be entered before its buttons take a tap, so
 * tests that use them start that animation first.
 */
#include "engine/render/Camera.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/Toasts/Toast.h"
#include "game/toolkit/ui/SwitchPopUp.h"
#include "screens/kit/Panels.h"
#include "support/GameTest.h"

namespace screens {
namespace {

/// The running game with a pop-up of every widget in place of its scene.
struct KitTest : test::GameTest {
    // Empty until the scene has been built, which is what `SetUp` waits for.
    Ref<Template_Animation_UIPanel> panel;
    std::vector<std::string> heard;

    void BuildSample(Object& root) {
        const PopUpFrame frame = MakePopUp(root, {.LandscapeWidth = 760});
        panel = frame.Animation;
        Title(frame.Content, "<SETTINGS>");
        CloseButton(frame.Content).OnClick(panel.Get(), [this] { heard.push_back("close"); });
        Wrapping(Label(frame.Content, "<BACKTOEXIT>", theme::kBody));
        Object& halves = TurningColumn(frame.Content, "Halves");
        SwitchPopUp& choice = Choice(halves, "Level", "<LEVEL>",
                                     {{"Easy", "<EASY>"}, {"Medium", "<MEDIUM>"}, {"Hard", "<HARD>"}});
        choice.OnSwitchSelected.Add(&choice, [this](const std::string& key) { heard.push_back(key); });
        Object& switches = Column(halves, "Switches", 0);
        // This row hides its On part and the second row its Off part, so the pictures show both
        // states.
        SwitchRow(switches, "First", "sound", "<MENU>").On.SetActive(false);
        Divider(switches);
        SwitchRow(switches, "Second", "timer", "<CONTINUE>").Off.SetActive(false);
        Object& bar = EvenRow(frame.Content, "Bar");
        Box(bar, theme::kGreen);
        BarButton(bar, "Home", "home", "<MENU>");
        BarButton(bar, "Undo", "undo", "<BACK>", theme::kGold);
        Object& buttons = TurningColumn(frame.Content, "Buttons");
        TextButton(buttons, "Go", "<PLAY>", look::kPrimary, "play").OnClick(panel.Get(), [this] {
            heard.push_back("go");
        });
        const Button locked = TextButton(buttons, "Locked", "<BACK>", look::kSecondary);
        // The listener is there to catch a mistake: if a disabled button let a tap through,
        // "locked" would turn up in `heard`.
        locked.OnClick(panel.Get(), [this] { heard.push_back("locked"); }).Press.SetInteractable(false);
    }

    void SetUp() override {
        // Must come before `Boot`, which starts the flow that loads this scene.
        Scenes::Register("Menu", [this](Object& root) {
            root.AddChild("Camera").Add<Camera>();
            BuildSample(root.AddChild("Sample"));
        });
        Boot();
        WaitUntil([&] { return panel; });
        Wait(2);
    }
};

TEST_F(KitTest, EveryPressAnswersInBothOrientationsAndClearOfANotch) {
    panel->StartEnterAnimation({}, false);
    WaitFor("Go");
    for (const char* target : {"Medium", "Go", "Go", "Locked"}) Tap(target);
    Wait(0.3f);
    Shot("kit-portrait");

    Resize(960, 540);
    // The notch takes the left 240 of 960, so the panel has to begin at 240 or further right. The
    // tap on Close then shows that input follows the new layout.
    SetSafeArea({.bottom = 20, .left = 240});
    Wait(0.1f);
    Shot("kit-landscape-notch");
    EXPECT_GE(AreaOf("Sample/SafeArea/Frame/Panel").x, 240);
    Tap("Close");
    EXPECT_THAT(heard, testing::ElementsAre("Medium", "go", "go", "close"));
}

TEST_F(KitTest, EveryRequestToAPanelEndsOnceEvenWhileGameTimeIsStopped) {
    // With game time stopped, an animation that ran on scaled time would never end, and `ends`
    // would stay 0.
    Time::Scale = 0;
    for (const bool instant : {false, true}) {
        // Covers both changes of state and requests for the state that the panel is already in: an
        // exit before any entry, then entering twice and leaving twice. Those must report their
        // end as well, and just once.
        for (const bool enter : {false, true, true, false, false}) {
            int ends = 0;
            if (enter) {
                panel->StartEnterAnimation([&] { ++ends; }, instant);
            } else {
                panel->StartExitAnimation([&] { ++ends; }, instant);
            }
            Wait(instant ? kFrame : 0.3f);
            ASSERT_EQ(ends, 1) << "enter " << enter << ", instant " << instant;
            EXPECT_EQ(CanTap("Go"), enter);
        }
    }
}

TEST_F(KitTest, AButtonDisabledWhileItLooksPressedReturnsToItsRestSize) {
    panel->StartEnterAnimation({}, false);
    WaitFor("Go");
    Object& go = Find("Go");
    TButton& press = *go.Get<TButton>();
    for (const bool byItsOwnClick : {true, false}) {
        SCOPED_TRACE(byItsOwnClick ? "disabled by its click" : "disabled while held");
        // The pass before left the button disabled.
        press.SetInteractable(true);
        Press("Go");
        Wait(0.3f);
        ASSERT_LT(go.Scale.x, 0.99f);
        if (byItsOwnClick) {
            // Owned by `press`, so that `RemoveAll` below takes away this listener and leaves the
            // sample's own, which belongs to the panel.
            go.Get<TButton_Extended>()->OnClick.Add(&press, [&] { press.SetInteractable(false); });
            Release();
        } else {
            press.SetInteractable(false);
        }
        Wait(0.5f);
        // In the second pass the pointer is still down here, so the button has to return to its
        // size without waiting for the release.
        EXPECT_FLOAT_EQ(go.Scale.x, 1);
        Release();
        go.Get<TButton_Extended>()->OnClick.RemoveAll(&press);
        // Disabled, it keeps its size under a press.
        Press("Go");
        Wait(0.3f);
        EXPECT_FLOAT_EQ(go.Scale.x, 1);
        Release();
    }
    // Only the first pass completes a click. In the second the button is disabled before the
    // release, and the presses on a disabled button count for nothing.
    EXPECT_THAT(heard, testing::ElementsAre("go"));
}

TEST_F(KitTest, ADialogAnswersAndAToastLeavesByItself) {
    auto preset = PopUp_Template::GetPreset("Default");
    preset->Type = PopUpType::YesNoPanel;
    preset->ContentImage = Sprite::Load("brand/welcome");
    std::optional<PopUpResponse> answer;
    preset->ResponseCallback = [&](PopUpResponse response) { answer = response; };
    PopUp_Template::ShowPopUp(preset);
    Toast::ShowToast("A message that is long enough to need a second line on a narrow phone");
    Wait(0.5f);
    Shot("kit-dialog");
    EXPECT_TRUE(Sees("ToastText"));
    Tap("NoButton");
    EXPECT_EQ(answer, PopUpResponse::No);
    Wait(3);
    // The toast was visible after half a second and must be gone three seconds later, though
    // nothing dismissed it.
    EXPECT_FALSE(Sees("ToastText"));
    EXPECT_FALSE(PopUp_Template::IsAnyPopUpActive());
}

}  // namespace
}  // namespace screens
