#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "support/DesktopTest.h"
#include "support/LogCapture.h"
#include "support/Reports.h"

namespace game {

using test::RunFor;
using test::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;

/// An overlay canvas whose units are the pixels of a screen of 540 by 960, a mouse, and a journal of what
/// the test hears.
class ToolkitTest : public test::DesktopTest {
protected:
    using Lines = std::vector<std::string>;

    ToolkitTest() {
        Page.Add<Canvas>();
        Canvas::ForceUpdateAll();
    }

    /// An inactive square of 100 that catches the pointer, to be wired and then activated.
    static Object& AddBox(Object& parent, Vec2 center) {
        Object& box = parent.AddChild("Box", false);
        box.Place(anchor::BottomLeft, center, {100, 100}).Pivot = anchor::Center;
        box.Add<Image>().CatchesPointer = true;
        return box;
    }

    // Each takes a frame.
    static void Press(Vec2 at) { Send(Input::PointerEvent{Input::PointerEvent::Kind::Down, at}); }
    static void MoveTo(Vec2 at) { Send(Input::PointerEvent{Input::PointerEvent::Kind::Move, at}); }
    static void Release() {
        Send(Input::PointerEvent{Input::PointerEvent::Kind::Up, Input::PointerPosition()});
    }
    static void Send(Input::Event event) {
        Input::Push(std::move(event));
        RunFrames();
    }
    static void Tap(Vec2 at) {
        Press(at);
        Release();
    }

    /// A callback that writes `line` into the journal.
    Action Note(std::string line) {
        return [this, line] { journal_.push_back(line); };
    }
    /// Empties the journal.
    Lines Heard() { return std::exchange(journal_, {}); }

    ~ToolkitTest() override { Scenes::DestroyAll(); }

    Object& Page = Scenes::ActiveRoot().AddChild("Page");
    test::LogCapture Logged;
    test::Reports Reported;

private:
    Lines journal_;
};

}  // namespace game
