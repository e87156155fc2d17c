/*
 * Blends the colours listed by LookWhen in a routine held in animCor, and ends by setting the
 * targets exactly. Disabling stops the routine and snaps back to rest if a press or an unfinished
 * blend is showing.
 */
#include "game/toolkit/ui/ColorPressAnimator.h"

namespace game {

void ColorPressAnimator::BlendTo(bool pressed) {
    // Cleared before the blend starts, so that disabling midway still restores the resting look,
    // even during a release.
    atRest_ = false;
    RestartRoutine(animCor, BlendColors(pressed));
}

void ColorPressAnimator::ShowAtOnce(bool pressed) {
    for (const ColorChange& change : LookWhen(pressed)) *change.Value = change.Target;
    atRest_ = !pressed;
}

void ColorPressAnimator::OnDisable() {
    PressAnimator::OnDisable();
    if (!atRest_) ShowAtOnce(false);
}

Routine ColorPressAnimator::BlendColors(bool pressed) {
    const Look look = LookWhen(pressed);
    std::vector<Color> starts;
    for (const ColorChange& change : look) starts.push_back(*change.Value);
    for (float elapsed = 0; elapsed < time;) {
        elapsed += FrameTime();
        for (std::size_t index = 0; index < look.size(); ++index) {
            const ColorChange& change = look[index];
            if (change.Part) *change.Value = Lerp(starts[index], change.Target, elapsed / time);
        }
        co_await NextFrame();
    }
    // The last step can pass the end of the blend, and a time of 0 skips the loop, so the final
    // colours are set here.
    ShowAtOnce(pressed);
}

}  // namespace game
