/*
 * Shows an arrow that enters like any animated part and then loops from InitialPos to FinalPos.
 * Entry and exit may run with the pivot centred; Settle puts the old pivot back. Pointing changes
 * position and alpha, so it is stopped, and its alpha restored, before an exit or a reset takes
 * over.
 */
#include "game/progression/tutorial/TutorialComponent_Arrow.h"

#include "game/foundation/core/Extensions.h"

namespace game {

void TutorialComponent_Arrow::StartComponent(Tutorial&, Action done) {
    // Done now rather than in the routine, so that the arrow is not seen in its full look during
    // the frame that Entering waits.
    PrepareEntry();
    StartRoutine(Entering(std::move(done)));
}

Routine TutorialComponent_Arrow::Entering(Action done) {
    co_await NextFrame();
    if (UsePointing && InitialPos.ImSet()) MoveTo(GiveMeCorrectPosition(InitialPos));
    CenterPivot();
    if (UsePointing && !AnimateAfterEnterAnimation) {
        StartPointing();
        // The alpha that it has now is the start of the fade, not the one to come back to.
        oldAlpha_ = initialAlpha_.value_or(1);
    }
    Enter(done);
}

void TutorialComponent_Arrow::EndComponent(Action done) {
    // Restores the alpha first, so that the exit does not fade from the fainter one of the way
    // back.
    StopPointing();
    CenterPivot();
    AnimatedTutorialComponent::EndComponent(std::move(done));
}

void TutorialComponent_Arrow::TutorialFinishedAfterAnimations() {
    // Must precede the base call: once that has stopped the routines, StopPointing would return
    // early and skip its alpha reset.
    StopPointing();
    // After a cancel in mid-transition the usual Settle has not run, and the pivot would stay
    // centred.
    Settle();
    AnimatedTutorialComponent::TutorialFinishedAfterAnimations();
}

void TutorialComponent_Arrow::Realign() {
    if (!pointing_.Running()) return;
    // The positions are read only when pointing starts, so a restart is what picks up the new
    // layout.
    StopPointing();
    StartPointing();
}

void TutorialComponent_Arrow::CenterPivot() {
    if (!CenterPivotWhileEnterAnimation || !Arrow_RT) return;
    // Settle must run before the next call, or the centre would be saved as the old pivot.
    oldPivot_ = Arrow_RT->Pivot;
    Extensions::SetPivot(Arrow_RT, anchor::Center);
}

void TutorialComponent_Arrow::Settle() {
    if (!oldPivot_) return;
    Extensions::SetPivot(Arrow_RT, *oldPivot_);
    oldPivot_.reset();
}

void TutorialComponent_Arrow::BeginIdling() {
    if (UsePointing && AnimateAfterEnterAnimation) StartPointing();
}

void TutorialComponent_Arrow::StartPointing() {
    if (pointing_.Running() || !InitialPos.ImSet() || !FinalPos.ImSet()) return;
    if (Arrow_CG) oldAlpha_ = Arrow_CG->Alpha;
    pointing_ = StartRoutine(Pointing(GiveMeCorrectPosition(InitialPos), GiveMeCorrectPosition(FinalPos)));
}

void TutorialComponent_Arrow::StopPointing() {
    if (!pointing_.Running()) return;
    pointing_.Stop();
    pointing_ = {};
    if (Arrow_CG) Arrow_CG->Alpha = oldAlpha_;
}

Routine TutorialComponent_Arrow::Pointing(Vec2 from, Vec2 to) {
    bool forward = true;
    float progress = 0;
    while (true) {
        const float seconds = forward ? PointingTime : PingPong_BackTime;
        // Zero seconds completes the trip in one frame and avoids a division by zero. With 1
        // second and frames of 0.25, a trip takes four frames.
        progress = seconds > 0 ? progress + Time::Delta() / seconds : 1;
        MoveTo(forward ? Lerp(from, to, InitialPos.Curve.Evaluate(progress))
                       : Lerp(to, from, FinalPos.Curve.Evaluate(progress)));
        if (progress >= 1) {
            progress = 0;
            if (PingPong) {
                forward = !forward;
                // oldAlpha_ is read at each turn, so the value that Entering sets after
                // StartPointing is the one used.
                if (Arrow_CG) Arrow_CG->Alpha = forward ? oldAlpha_ : PingPong_BackAlpha;
            } else {
                MoveTo(from);
            }
        }
        co_await NextFrame();
    }
}

void TutorialComponent_Arrow::MoveTo(Vec2 position) {
    // Keeps the arrow's own depth; only x and y travel.
    if (Arrow_RT) Arrow_RT->SetWorldPosition({position, Arrow_RT->WorldPosition().z});
}

}  // namespace game
