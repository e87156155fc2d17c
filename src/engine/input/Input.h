#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down. Pixels from the bottom left.
struct Touch {
    std::int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    /// The way it went since the last frame.
    Vec2 Delta{0};
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// What the player does, as it stands for one frame. The pointer is the mouse or the first finger.
namespace Input {

Vec2 PointerPosition();
/// It went down in this frame. A press and its release never share a frame.
bool PointerPressed();
bool PointerHeld();
/// It came up, or was cancelled, in this frame.
bool PointerReleased();
/// The release of this frame was not the player's doing and must not count as a click.
bool PointerCanceled();

/// Oldest first. A touch stays for the frame in which it ends.
const std::vector<Touch>& Touches();
/// Notches that the wheel turned in this frame; away from the player is positive.
float Wheel();
bool KeyPressed(Key key);
/// UTF-8 typed in this frame.
const std::string& TypedText();

// The device's side.

inline constexpr std::int64_t kMouse = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind What;
    Vec2 Position;
    std::int64_t Id = kMouse;
};
struct WheelEvent {
    float Notches;
};
struct TextEvent {
    std::string Text;
};
/// Every touch is over, as when the app is left.
struct CancelEvent {};
using Event = std::variant<PointerEvent, WheelEvent, TextEvent, Key, CancelEvent>;

void Push(Event event);
/// Takes in the pushed events, keeping back for later frames those that would hide a press or a release.
void BeginFrame();

}  // namespace Input
}  // namespace engine
