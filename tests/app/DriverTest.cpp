/*
 * Drives a small scene by taps, presses, waits and scripts, and checks what the scene noticed. Its
 * buttons and its listener write to one shared list of lines, which the tests drain as they check
 * it. Overlays are shown over that scene to see when the game is held and who gets a press. Each
 * test boots the scene through the fixture's start helper before it drives anything.
 */
#include <sstream>

#include "app/Script.h"
#include "engine/input/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace app {
namespace {

using namespace engine;
using platform::Overlay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

Lines heard;

// Taking the lines also empties the list, so a check covers just what happened since the one
// before.
Lines Heard() {
    return std::exchange(heard, {});
}

auto FailsWith(const std::string& words) {
    return testing::ThrowsMessage<DriverError>(HasSubstr(words));
}

class Listener : public Component {
    void OnAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "no focus"); }
    void OnAppPause(bool paused) override { heard.push_back(paused ? "paused" : "not paused"); }
    // Quitting leaves a file instead of a line, because the test that looks for it runs in another
    // process, where this one's list is lost.
    void OnAppQuit() override {
        platform::ReplaceFile(platform::Get<platform::Device>().DataFolder() / "quit", "yes");
    }
};

// A click records the object's name, not its label, so that the two buttons labelled "Close" can
// be told apart.
Object& AddButton(Object& parent, const std::string& name, const std::string& label, Vec2 offset) {
    Object& button = parent.AddChild(name).Place(anchor::Center, offset, {200, 80});
    button.Add<Graphic>().CatchesPointer = true;
    button.Add<ClickArea>().OnClick.AddUnowned([name] { heard.push_back(name); });
    button.AddChild("Label").Stretch().Add<Text>().Content = label;
    return button;
}

void BuildScene(Object& root) {
    root.Add<Listener>();
    root.AddChild("Camera").Add<Camera>();
    // Taken about their centres, the 1x2 boxes span y 2.3 to 4.3 for Under and 2 to 4 for Over.
    // Over hides Under's centre and leaves only a strip of 0.3 at its top.
    for (const auto& [name, place] : {std::pair{"Under", Vec3(0, 3.3f, 0)}, {"Over", Vec3(0, 3, -1)}}) {
        Object& card = root.AddChild(name);
        card.Position = place;
        card.Add<BoxCollider>().Size = {1, 2};
    }
    Object& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    AddButton(canvas, "Play", "<b>New</b> game", {0, 0});
    AddButton(canvas, "MenuClose", "Close", {0, -100});
    AddButton(canvas, "Faded", "", {0, -200}).Add<CanvasGroup>().Alpha = 0;
    AddButton(canvas, "Away", "", {2000, 0});
    // Starts inactive. Once active it fills the canvas and catches the pointer, and as the last
    // child it lies over the buttons added before it.
    Object& dialog = canvas.AddChild("Dialog", false).Stretch();
    dialog.Add<Graphic>().CatchesPointer = true;
    AddButton(dialog, "DialogClose", "Close", {0, 100});
}

// An overlay with a single item, a red strip 80 high across the screen. A tap on the strip and the
// back button both close it.
class Sheet : public Overlay {
public:
    using Overlay::Overlay;

    std::vector<platform::OverlayItem> Items(const Rect& screen, const Rect&) override {
        return {{.Name = "Confirm",
                 .Area = {0, 0, screen.width, 80},
                 .Fill = Color::Hex(0xff0000),
                 .Text = "Buy",
                 .OnTap = [this] { Close(); }}};
    }
    void OnBack() override { Close(); }
};

class DriverTest : public test::GameTest {
protected:
    DriverTest() { Scenes::Register("Test", BuildScene); }

    // Booting itself makes the listener hear "not paused"; taking that line here lets a test start
    // from an empty list.
    void Start() {
        Boot("Test");
        EXPECT_THAT(Heard(), ElementsAre("not paused"));
    }
    std::shared_ptr<Sheet> Show(Overlay::Kind kind) {
        const auto sheet = std::make_shared<Sheet>(kind);
        Desktop().Shell.Overlays.Show(sheet);
        // The step gives the overlay a frame to take effect, so the lines about lost focus and
        // pause are there when this returns.
        Step();
        return sheet;
    }
    std::string Play(const std::string& script) {
        std::istringstream commands(script);
        std::ostringstream output;
        RunScript(*this, commands, output);
        return output.str();
    }
};

TEST_F(DriverTest, TapsWhatThePointerReachesAndSaysWhyNot) {
    Start();
    // A target may be a name, a label without its markup ("<b>New</b> game" is "New game"), or a
    // path. A tap on the label inside MenuClose clicks the button around it, and "Close" means
    // MenuClose while the dialog is inactive.
    for (const char* target : {"Play", "New game", "Canvas/MenuClose/Label", "Close"}) Tap(target);
    EXPECT_THAT(Heard(), ElementsAre("Play", "Play", "MenuClose", "MenuClose"));
    for (const char* hidden : {"Faded", "Away", "Dialog", "Play/Close"}) EXPECT_FALSE(Sees(hidden)) << hidden;

    Find("Canvas").Child("Dialog")->SetActive(true);
    // The same word now finds the dialog's button, as the dialog covers MenuClose. Play is covered
    // too, and the error names what lies over it.
    Tap("Close");
    EXPECT_THAT(Heard(), ElementsAre("DialogClose"));
    EXPECT_THAT([&] { Tap("Play"); }, FailsWith("covered by Test/Canvas/Dialog"));
    EXPECT_THAT([&] { WaitFor("Play", 1); }, FailsWith("in vain"));
}

TEST_F(DriverTest, PressesAHalfCoveredColliderWhereItShows) {
    Start();
    // Under's centre, y 3.3, belongs to Over, so a press there would hit the wrong card; the
    // driver has to pick a point in the strip that shows.
    Press("Under");
    EXPECT_EQ(BoxCollider::At(Camera::Main()->ScreenToWorld(Input::PointerPosition()))->Owner().Name,
              "Under");
}

TEST_F(DriverTest, HoldsNestAndStopTheGameButNotTheDate) {
    Start();
    const auto sheet = Show(Overlay::Kind::Modal);
    EXPECT_THAT(Heard(), ElementsAre("no focus", "paused"));
    const auto frame = Time::Frame();
    const auto date = Time::WallClock();
    EXPECT_THAT([&] { Tap("Play"); }, FailsWith("overlay"));
    // By name the tap is refused, but a tap at a point is carried out, and the list must still
    // show no click.
    Tap(AreaOf("Play").Center());
    Wait(2);
    SetFocus(false);
    Wait(10);
    // The sheet ages during the 2 seconds with focus, but not during the 10 without it.
    EXPECT_NEAR(sheet->Age(), 2, 0.1);
    sheet->Close();
    Step();
    // Closing the sheet ends one of two holds. The focus is still away, so the game stays held and
    // hears nothing until the focus returns.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Time::Frame(), frame);
    // The date moves on through both waits, 2 + 10 seconds, and the extra step takes it past 12,
    // while the frame count stands still.
    EXPECT_GT(Time::WallClock() - date, std::chrono::seconds(12));

    SetFocus(true);
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("not paused", "focus"));
}

TEST_F(DriverTest, APressThatAHoldInterruptsIsNoClick) {
    Start();
    Press("Play");
    Show(Overlay::Kind::Modal);
    Back();
    Release();
    // No "Play" among the lines: the press began on the button, but the hold came before the
    // release.
    EXPECT_THAT(Heard(), ElementsAre("no focus", "paused", "not paused", "focus"));
}

TEST_F(DriverTest, APassiveOverlayIsDrawnAndTakesOnlyItsOwnPresses) {
    Start();
    Show(Overlay::Kind::Passive);
    Shot("overlay");
    EXPECT_EQ(Screenshot().At(10, 10), Color::Hex(0xff0000));
    Tap("Play");
    Tap("Buy");
    EXPECT_FALSE(Sees("Confirm"));
    // Just the one line: a passive overlay takes neither focus nor time from the game, and its own
    // tap does not reach the scene.
    EXPECT_THAT(Heard(), ElementsAre("Play"));
}

TEST_F(DriverTest, ARealRequestIsAnsweredWithinVirtualSeconds) {
    test::LoopbackServer server;
    Start();
    std::string body;
    Desktop().Http.Get({server.Serve("/page", {"hello"})}, [&](const auto& answer) { body = answer.Body; });
    WaitUntil([&] { return body == "hello"; });
}

TEST_F(DriverTest, ARestartFindsWhatTheLastRunLeft) {
    // The first run needs its own process so that the second start begins from nothing, at frame
    // 1; only the data folder links the two.
    test::InFreshProcess([&] {
        Start();
        Quit();
    });
    Start();
    EXPECT_EQ(Time::Frame(), 1u);
    EXPECT_EQ(ReadFile(Folder.Path() / "quit"), "yes");
}

TEST_F(DriverTest, AScriptRunsUntilACommandFails) {
    Start();
    // On a 540x960 screen the centre is 270,480, so 270,580 is Close, 100 below it. At 960x540 its
    // centre is 480,370, which gives the corner 380,330 in the tree. The drag counts as no click,
    // and nothing after "quit" is run.
    EXPECT_THAT(Play("# comment\ntap New game\ntap 270,580\ndrag \"New game\" Close\nsize 1x1\nsize "
                     "960x540\ntree\nquit\ntap Play"),
                HasSubstr("Label \"Close\" [380,330 200x80]"));
    EXPECT_THAT(Heard(), ElementsAre("Play", "MenuClose"));

    for (const char* bad : {"jump", "tap", "tap Nothing", "wait -1", "wait nan", "size 0x5", "focus maybe",
                            "drag Play", "shot /"}) {
        EXPECT_THAT([&] { Play(std::string("wait 0.1\n") + bad); }, FailsWith("line 2")) << bad;
    }
}

}  // namespace
}  // namespace app
