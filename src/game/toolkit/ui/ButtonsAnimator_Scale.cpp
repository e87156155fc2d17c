/*
 * Moves one progress value, animControl, up on a press and down on a release. Both routines run in
 * animCor, so starting one replaces the other.
 */
#include "game/toolkit/ui/ButtonsAnimator_Scale.h"

namespace game {

void ButtonsAnimator_Scale::AnimDown_Listener() {
    RestartRoutine(animCor, Shrink());
}

void ButtonsAnimator_Scale::AnimUp_Listener() {
    RestartRoutine(animCor, Regrow());
}

void ButtonsAnimator_Scale::OnDisable() {
    PressAnimator::OnDisable();
    SetScale(initialScale);
}

Routine ButtonsAnimator_Scale::Shrink() {
    while (time_In > 0 && animControl < 1) {
        animControl += FrameTime() / time_In;
        SetScale(std::lerp(initialScale, finalScale, curve_in.Evaluate(animControl)));
        co_await NextFrame();
    }
    // The last step can overshoot 1, and a time_In of 0 skips the loop, so the end state is set
    // outright.
    animControl = 1;
    SetScale(finalScale);
}

Routine ButtonsAnimator_Scale::Regrow() {
    while (time_Out > 0 && animControl > 0) {
        animControl -= FrameTime() / time_Out;
        // The curve is read by the share of the way back: at an animControl of 0.75 it is
        // evaluated at 0.25.
        SetScale(std::lerp(finalScale, initialScale, curve_out.Evaluate(1 - animControl)));
        co_await NextFrame();
    }
    animControl = 0;
    SetScale(initialScale);
}

void ButtonsAnimator_Scale::SetScale(float scale) {
    if (target) target->Scale = Vec2(scale);
}

}  // namespace game
