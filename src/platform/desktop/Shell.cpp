/*
 * Turns focus changes, input and passing time into calls on the engine. Input goes to the overlays
 * first and reaches the game only if none takes it. `Step` compares what may run now with `held_`,
 * so `Hold` and `Release` happen only when that changes.
 */
#include "platform/desktop/Shell.h"

#include "engine/App.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

/// A held window takes long steps. The one that ends the hold must not count as time that the game ran.
constexpr float kLongestStepAfterHold = 1.0f / 60;

}  // namespace

void Shell::SetFocused(bool focused) {
    // The cancel must go out while `focused_` still has its old value, since `Push` drops
    // everything without focus.
    if (!focused) Push(engine::Input::CancelEvent{});
    focused_ = focused;
}

void Shell::Push(engine::Input::Event event) {
    if (focused_ && !Overlays.Take(event)) engine::Input::Push(std::move(event));
}

void Shell::Step(float seconds, const std::function<void()>& draw, float restedSeconds) {
    engine::Log::Guard([this] { OnStep.Raise(); });
    if (focused_) Overlays.Advance(seconds);

    const bool mayRun = focused_ && !Overlays.HoldsGame();
    if (mayRun) {
        if (held_) {
            Release();
            seconds = std::min(seconds, kLongestStepAfterHold);
            restedSeconds = 0;
        }
        engine::App::RunFrame(seconds, draw, restedSeconds);
    } else if (!held_) {
        Hold(seconds, draw);
    } else if (draw) {
        engine::Log::Guard(draw);
    }
}

void Shell::Hold(float seconds, const std::function<void()>& draw) {
    held_ = true;
    // Sent straight to the engine: `Shell::Push` would drop it without focus or let an overlay
    // take it.
    engine::Input::Push(engine::Input::CancelEvent{});
    engine::App::NotifyFocus(false);
    engine::App::NotifyPause(true);
    engine::App::RunFrame(seconds, draw);
}

void Shell::Release() {
    held_ = false;
    engine::App::NotifyPause(false);
    engine::App::NotifyFocus(true);
}

}  // namespace platform
