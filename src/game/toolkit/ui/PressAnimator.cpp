/*
 * Connects a derived animator's two listeners to the button on the same object while enabled, and
 * on disabling disconnects them and stops the running animation.
 */
#include "game/toolkit/ui/PressAnimator.h"

#include "game/toolkit/ui/TButton_Extended.h"

namespace game {

TButton_Extended* PressAnimator::ButtonInstance() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!button_) button_ = Owner().Get<TButton_Extended>();
    return button_;
}

void PressAnimator::OnEnable() {
    if (!ButtonInstance()) return;
    button_->OnAnimDown.AddUnique(this, &PressAnimator::AnimDown_Listener);
    button_->OnAnimUp.AddUnique(this, &PressAnimator::AnimUp_Listener);
}

void PressAnimator::OnDisable() {
    animCor.Stop();
    if (!button_) return;
    button_->OnAnimDown.RemoveAll(this);
    button_->OnAnimUp.RemoveAll(this);
}

float PressAnimator::FrameTime() const {
    return RunsOn == Clock::Game ? Time::Delta() : Time::RealDelta();
}

}  // namespace game
