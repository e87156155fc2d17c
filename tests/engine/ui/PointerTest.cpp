/*
 * Feeds mouse, finger, wheel and key events to the UI and checks which components hear of them,
 * and in what order. Recorder adds a word for each call, so comparing one string covers kind,
 * order and repeats. A lifted finger is gone and so ends with an exit, while a mouse stays where
 * it is; events that carry kFinger are the finger's.
 */
#include "engine/ui/Pointer.h"

#include <SDL.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiScene.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

class Recorder : public Component, public PointerHandler {
public:
    Action OnDown;

    // Empties the record as it hands it out, so a check sees just what came since the last one.
    std::string Take() { return std::exchange(heard_, {}); }

    void OnPointerEnter(const PointerData&) override { heard_ += "enter "; }
    void OnPointerExit(const PointerData&) override { heard_ += "exit "; }
    void OnPointerUp(const PointerData&) override { heard_ += "up "; }
    void OnPointerClick(const PointerData&) override { heard_ += "click "; }
    void OnPointerDown(const PointerData&) override {
        heard_ += "down ";
        Call(OnDown);
    }

private:
    std::string heard_;
};

class PointerTest : public UiScene {
protected:
    static constexpr Vec2 kOn{50, 50}, kOff{400, 800};

    /// Puts the button at the top of a content of that height, in a view of 100 by 100.
    ScrollView& PutInScrollView(float height) {
        Object& view = AddBox(root, "View", {0, 0, 100, 100});
        view.Add<ClipRect>();
        auto& scroll = view.Add<ScrollView>();
        scroll.Content = view.AddChild("Content").Place(anchor::Top, {0, 0}, {100, height});
        button.Place(anchor::Top, {0, 0}, {100, 100}).SetParent(*scroll.Content);
        return scroll;
    }

    Object& button = AddBox(root, "Button", {0, 0, 100, 100});
    Recorder& heard = button.Add<Recorder>();
};

TEST_F(PointerTest, ATapOnAChildReachesTheNearestHandlerAndAMouseStaysOverIt) {
    Recorder& above = root.Add<Recorder>();
    // The icon catches the pointer but has no handler, so the press goes up to the button and
    // stops there. Enter and exit go further up, to `above` as well.
    AddBox(button, "Icon", {40, 40, 20, 20});
    Tap(kOn);
    EXPECT_EQ(heard.Take(), "enter down up click exit ");
    EXPECT_EQ(above.Take(), "enter exit ");

    Send(Input::PointerEvent{Kind::Down, kOn});
    Send(Input::PointerEvent{Kind::Up, kOn});
    test::RunFrames(2);
    EXPECT_EQ(heard.Take(), "enter down up click ");
    button.SetActive(false);
    test::RunFrames();
    EXPECT_EQ(heard.Take(), "exit ");
}

TEST_F(PointerTest, ARestingMouseIsCastAgainWhenWhatIsDrawnUnderItChanges) {
    // This is static and outlives the test, so it has to be set back at the end.
    Pointer::CastsOnlyOnChange = true;
    Bitmap window(540, 960);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.Pixels.data(), 540, 960, 32, 540 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        // The block ends the Renderer before the SDL renderer it draws with. That one goes before
        // its surface, and the surface before the window's pixels, which it only borrows.
        Renderer renderer(target);
        const auto frames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                test::RunFrames(1);
                renderer.DrawScenes(false);
            }
        };
        Send(Input::PointerEvent{Kind::Move, kOn});
        frames(2);
        EXPECT_EQ(heard.Take(), "enter ");

        // A box that comes from far away, and stops over the pointer, above the button.
        Object& cover = AddBox(root, "Cover", {300, 600, 100, 100});
        Recorder& coverHeard = cover.Add<Recorder>();
        // Just the last place, from 20 to 120 both ways, covers the point at 50, 50. Until then
        // the moving box must change nothing for the resting mouse.
        for (const Vec2 at : {Vec2(300, 600), Vec2(200, 400), Vec2(100, 200), Vec2(20, 20)}) {
            cover.Place(anchor::BottomLeft, at, {100, 100});
            frames(2);
            EXPECT_EQ(heard.Take(), at == Vec2(20, 20) ? "exit " : "") << at.x;
            EXPECT_EQ(coverHeard.Take(), at == Vec2(20, 20) ? "enter " : "") << at.x;
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    Pointer::CastsOnlyOnChange = false;
}

TEST_F(PointerTest, APressReleasedElsewhereOrCancelledIsNoClick) {
    Finger(Kind::Down, kOn);
    Finger(Kind::Up, kOff);
    EXPECT_EQ(heard.Take(), "enter down exit up ");

    Finger(Kind::Down, kOn);
    Send(Input::CancelEvent{});
    test::RunFrames(2);
    EXPECT_EQ(heard.Take(), "enter down exit up ");
}

TEST_F(PointerTest, GroupsMuteOrLetThrough) {
    Object& cover = AddBox(root, "Cover", {0, 0, 100, 100});
    Recorder& coverHeard = cover.Add<Recorder>();
    auto& group = cover.Add<CanvasGroup>();
    // The cover still keeps the tap from the button, but its own handler hears nothing. Once the
    // group blocks no pointer, the button below gets everything.
    group.Interactable = false;
    Tap(kOn);
    EXPECT_EQ(heard.Take() + coverHeard.Take(), "");
    group.BlocksPointer = false;
    Tap(kOn);
    EXPECT_EQ(heard.Take(), "enter down up click exit ");
}

TEST_F(PointerTest, AListenerMayMoveSwitchOffOrDestroyWhatIsPressed) {
    test::LogCapture log;
    Recorder& second = button.Add<Recorder>();
    // The first recorder hears the press before the second, which is disabled by the time its turn
    // comes: it has had its enter and still gets its exit, but no press.
    heard.OnDown = [&] {
        button.SetParent(AddCanvas().Owner());
        second.SetEnabled(false);
    };
    Tap(kOn);
    EXPECT_EQ(heard.Take(), "enter down up click exit ");
    EXPECT_EQ(second.Take(), "enter exit ");

    Recorder& below = AddBox(root, "Below", {0, 0, 100, 100}).Add<Recorder>();
    // This destroys the canvas, the button and the recorder that holds this listener, during the
    // call itself, so `heard` must not be read afterwards. `below` then lies under the finger, but
    // a press that began elsewhere is not passed on to it.
    heard.OnDown = [&] { button.Parent()->Destroy(); };
    Tap(kOn);
    EXPECT_EQ(below.Take(), "enter exit ");
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST_F(PointerTest, AScrollViewTakesThePressThenGlidesToItsEnd) {
    ScrollView& scroll = PutInScrollView(300);
    Finger(Kind::Down, {50, 20});
    // Five units are too few for a drag, and the press stays with the button. At 60 the view takes
    // it over and counts the whole way from the press: 60 of 300 - 100 = 200 is 0.3.
    Finger(Kind::Move, {50, 25});
    EXPECT_EQ(scroll.Progress().y, 0);
    Finger(Kind::Move, {50, 80});
    EXPECT_FLOAT_EQ(scroll.Progress().y, 0.3f);
    Finger(Kind::Up, {50, 80});
    EXPECT_EQ(heard.Take(), "enter down exit up ");

    test::RunFor(2);
    EXPECT_FLOAT_EQ(scroll.Progress().y, 1);
    // The content has moved up by 200, so the button lies at 200 to 300, outside the clip, and may
    // be neither seen nor hit.
    EXPECT_FALSE(IsVisible(button));
    EXPECT_EQ(Pointer::HitAt(ScreenRect(button).Center()), nullptr);
    scroll.Reveal(button);
    EXPECT_THAT(ScreenRect(button), IsRect(0, 0, 100, 100));

    Send(Input::PointerEvent{Kind::Move, kOn});
    Send(Input::WheelEvent{-1});
    EXPECT_GT(scroll.Progress().y, 0);
}

TEST_F(PointerTest, ContentThatComesToFitReturnsToItsPlaceAndLeavesThePressAlone) {
    ScrollView& scroll = PutInScrollView(300);
    scroll.SetProgress({0, 1});
    EXPECT_THAT(ScreenRect(button), IsRect(0, 200, 100, 100));
    // Content as high as its view has no way to scroll, so a drag of 60 units no longer costs the
    // button its click.
    scroll.Content->SetSize({100, 100});
    test::RunFrames();
    Finger(Kind::Down, {50, 20});
    Finger(Kind::Move, {50, 80});
    Finger(Kind::Up, {50, 80});
    EXPECT_EQ(heard.Take(), "enter down up click exit ");
}

TEST_F(PointerTest, ADropdownOpensAboveItsCanvasAndClosesOnAChoiceOrOutside) {
    Object& box = AddBox(root, "Dropdown", {200, 500, 100, 40});
    box.Add<ClipRect>();
    auto& dropdown = box.Add<Dropdown>();
    dropdown.Options = {"one", "two"};
    dropdown.Caption = box.AddChild("Caption").Stretch().Add<Text>();
    dropdown.List = dropdown.Items = box.AddChild("List", false).Place(anchor::Top, {0, -40}, {100, 80});
    dropdown.List->Add<LinearLayout>(LinearLayout::Direction::Column).EqualShares = true;
    // A later sibling that covers y from 200 to 500, and with it the list at 420 to 500, which
    // also hangs outside its box's clip. An item can be tapped only if the open list is lifted
    // over both.
    AddBox(root, "Later", {0, 200, 540, 300});
    std::vector<int> changes;
    dropdown.OnValueChanged.AddUnowned([&](int value) { changes.push_back(value); });

    Tap(box);
    ASSERT_TRUE(dropdown.IsOpen());
    // This tap closes the list and is used up by that, so the button under it hears nothing.
    Tap(kOn);
    EXPECT_FALSE(dropdown.List->ActiveSelf());
    EXPECT_EQ(heard.Take(), "");

    Tap(box);
    Tap(*dropdown.Items->Children().at(1));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(changes, testing::ElementsAre(1));
    EXPECT_EQ(dropdown.Caption->Content, "two");
}

TEST_F(PointerTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Object& box = AddBox(root, "Field", {200, 500, 200, 40});
    auto& field = box.Add<TextField>();
    field.Label = box.AddChild("Label").Stretch().Add<Text>();
    field.Placeholder = box.AddChild("Placeholder");
    std::vector<std::string> ended;
    field.OnEndEdit.AddUnowned([&](const std::string& value) { ended.push_back(value); });

    Send(Input::TextEvent{"x"});
    Tap(box);
    Send(Input::TextEvent{"añb"});
    // The caret goes back over b, and Backspace takes the whole ñ, two bytes in UTF-8, which
    // leaves ab. The digits of 4x2 then go in between: a42b.
    Send(Key::Left);
    Send(Key::Backspace);
    field.DigitsOnly = true;
    Send(Input::TextEvent{"4x2"});
    Tap(kOff);
    Send(Input::TextEvent{"7"});
    EXPECT_THAT(ended, testing::ElementsAre("a42b"));
    EXPECT_EQ(field.Label->Content, "a42b");
    EXPECT_FALSE(field.Placeholder->ActiveSelf());
}

}  // namespace
}  // namespace engine
