#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "platform/desktop/OverlayStack.h"

namespace platform {

/// The phone's system around the game: it decides who gets the input and whether the game runs. The window
/// and the driver both work through it.
///
/// The game is held while the focus is away or a modal overlay is up. It hears focus lost and pause, and gets
/// one more frame, when the first of these begins, and not paused and focus gained when the last ends.
class Shell {
public:
    OverlayStack Overlays;
    /// Every step, also while the game is held: then at least once a second.
    engine::Signal<> OnStep;

    /// The player is looking at the window.
    bool Focused() const { return focused_; }
    void SetFocused(bool focused);
    bool GameHeld() const { return held_; }

    void Push(engine::Input::Event event);
    /// Lets `seconds` pass: runs the overlays and, unless it is held, a frame of the game. Calls `draw`, if
    /// there is one, in either case. `restedSeconds` of them were a planned rest (see
    /// `engine::Time::Advance`).
    void Step(float seconds, const std::function<void()>& draw = {}, float restedSeconds = 0);

private:
    void Hold(float seconds, const std::function<void()>& draw);
    void Release();

    bool focused_ = true;
    bool held_ = false;
};

}  // namespace platform
