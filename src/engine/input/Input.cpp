/*
 * Turns a queue of device events into a state that stands still for one frame. `Push` only queues;
 * `BeginFrame` clears what belonged to the last frame, then hands events to the `Take` overloads
 * until one refuses. The pointer is no state of its own but the id of one touch, whose phase
 * answers the questions about pressing and releasing.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>

namespace engine::Input {
namespace {

std::deque<Event> queued;
std::vector<Touch> touches;
std::optional<std::int64_t> pointerId;
Vec2 pointerPosition{0};
float wheel = 0;
std::vector<Key> keys;
std::string typed;

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

// An empty `id` equals no touch, so callers may pass `pointerId` unchecked. The result points into
// `touches` and holds only until that vector changes.
Touch* FindTouch(std::optional<std::int64_t> id) {
    const auto found = std::ranges::find_if(touches, [&](const Touch& touch) { return touch.Id == id; });
    return found == touches.end() ? nullptr : &*found;
}

// Each `Take` answers false when its event has to wait for the next frame.

bool Take(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    Touch* touch = FindTouch(event.Id);
    // A touch that began in this frame takes nothing more, so a quick tap, down and up pushed
    // together, spreads over two frames.
    if (touch && (touch->Phase == TouchPhase::Began || IsOver(*touch))) return false;
    // The game sees where a drag went before it sees the drop.
    if (touch && touch->Phase == TouchPhase::Moved && event.What == Kind::Up) return false;
    // `touches` still holds the released pointer, so a new finger taken now would not become the
    // pointer. In the next frame the old one is gone.
    if (!touch && event.What == Kind::Down && PointerReleased()) return false;

    if (touch) {
        touch->Delta += event.Position - touch->Position;
        if (event.Position != touch->Position) touch->Phase = TouchPhase::Moved;
        if (event.What == Kind::Up) touch->Phase = TouchPhase::Ended;
        touch->Position = event.Position;
    } else if (event.What == Kind::Down) {
        if (touches.empty()) pointerId = event.Id;
        touches.push_back({event.Id, TouchPhase::Began, event.Position});
    }
    // While a pointer exists only its own events move the position; otherwise the mouse does, even
    // with no button down.
    if (pointerId ? pointerId == event.Id : event.Id == kMouse) pointerPosition = event.Position;
    return true;
}

bool Take(const WheelEvent& event) {
    wheel += event.Notches;
    return true;
}

bool Take(const TextEvent& event) {
    // Text and keys never share a frame, as their order would be lost: "a", Backspace, "b" take
    // three frames.
    if (!keys.empty()) return false;
    typed += event.Text;
    return true;
}

bool Take(Key key) {
    if (!keys.empty() || !typed.empty()) return false;
    keys.push_back(key);
    return true;
}

bool Take(CancelEvent) {
    for (Touch& touch : touches) {
        // A touch that has already ended keeps its phase, so a real release is not turned into a
        // cancelled one.
        if (!IsOver(touch)) touch.Phase = TouchPhase::Canceled;
    }
    return true;
}

bool PointerIs(TouchPhase phase) {
    const Touch* touch = FindTouch(pointerId);
    return touch && touch->Phase == phase;
}

}  // namespace

Vec2 PointerPosition() {
    return pointerPosition;
}

bool PointerPressed() {
    return PointerIs(TouchPhase::Began);
}

bool PointerHeld() {
    return pointerId && !PointerReleased();
}

bool PointerReleased() {
    return PointerIs(TouchPhase::Ended) || PointerCanceled();
}

bool PointerCanceled() {
    return PointerIs(TouchPhase::Canceled);
}

const std::vector<Touch>& Touches() {
    return touches;
}

float Wheel() {
    return wheel;
}

bool KeyPressed(Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

const std::string& TypedText() {
    return typed;
}

void Push(Event event) {
    queued.push_back(std::move(event));
}

void BeginFrame() {
    // This comes before the erasing, since it finds the release through the touch. Afterwards
    // `pointerId` would stay set and `PointerHeld` would answer true with no finger down.
    if (PointerReleased()) pointerId.reset();
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch = {touch.Id, TouchPhase::Stationary, touch.Position};
    wheel = 0;
    keys.clear();
    typed.clear();
    // The first refused event stays at the front and holds back all behind it, so events are never
    // reordered.
    while (!queued.empty() && std::visit([](const auto& event) { return Take(event); }, queued.front())) {
        queued.pop_front();
    }
}

}  // namespace engine::Input
