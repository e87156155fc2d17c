/*
 * Sets up a canvas for each test and turns pointer input into single calls. Send pushes an event
 * and runs a frame, Finger builds on Send and Tap on Finger, so press and release are handled in
 * separate frames. Derived fixtures can use `root` in their own member initialisers, since the
 * base is built first.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Frames.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    // Bounds the distance between corners and between sizes, so small rounding in the layout fails
    // no test.
    return glm::distance(arg.Min(), Vec2(x, y)) < 0.02f &&
           glm::distance(arg.Size(), Vec2(width, height)) < 0.02f;
}

/// An overlay canvas, a unit to the pixel, on a screen of 540 by 960.
class UiScene : public testing::Test {
protected:
    using Kind = Input::PointerEvent::Kind;
    static constexpr std::int64_t kFinger = 7;

    static Canvas& AddCanvas(int sortingOrder = 0) {
        Canvas& canvas = Scenes::ActiveRoot().AddChild("Canvas").Add<Canvas>();
        canvas.SortingOrder = sortingOrder;
        return canvas;
    }

    /// An image that catches the pointer, placed from its parent's bottom left.
    static Object& AddBox(Object& parent, const std::string& name, const Rect& area) {
        Object& box = parent.AddChild(name).Place(anchor::BottomLeft, area.Min(), area.Size());
        box.Add<Image>().CatchesPointer = true;
        return box;
    }

    static void Send(Input::Event event) {
        Input::Push(std::move(event));
        test::RunFrames();
    }
    static void Finger(Kind what, Vec2 at) { Send(Input::PointerEvent{what, at, kFinger}); }
    static void Tap(Vec2 at) {
        Finger(Kind::Down, at);
        Finger(Kind::Up, at);
    }
    // Aims at where the object is at the call, so a changed layout needs a frame first.
    static void Tap(const Object& object) { Tap(ScreenRect(object).Center()); }

    Object& root = AddCanvas().Owner();
};

}  // namespace engine
