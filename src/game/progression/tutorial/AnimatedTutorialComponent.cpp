/*
 * Moves a part between nothing and its designed look. PrepareEntry stores the look and zeroes it,
 * Enter animates back to the stored values, and EndComponent animates to zero again. The stored
 * look is put back and forgotten only in TutorialFinishedAfterAnimations.
 */
#include "game/progression/tutorial/AnimatedTutorialComponent.h"

namespace game {

void AnimatedTutorialComponent::StartComponent(Tutorial&, Action done) {
    PrepareEntry();
    Enter(std::move(done));
}

void AnimatedTutorialComponent::PrepareEntry() {
    if (CanvasGroup* group = Faded()) {
        initialAlpha_ = group->Alpha;
        if (Fades()) group->Alpha = 0;
    }
    if (Object* element = Scaled()) {
        initialScale_ = element->Scale;
        if (Scales()) element->Scale = Vec2(0);
    }
}

void AnimatedTutorialComponent::Enter(Action done) {
    delay_ = Animation_Delay;
    Transition(initialAlpha_.value_or(1), initialScale_.value_or(Vec2(1)), [this, done] {
        shown_ = true;
        Settle();
        ReportStarted(done);
        // Read again because a listener of the report may have begun the exit or cancelled the
        // tutorial.
        if (shown_) BeginIdling();
    });
}

void AnimatedTutorialComponent::EndComponent(Action done) {
    shown_ = false;
    delay_ = 0;
    Transition(0, Vec2(0), [this, done] {
        Settle();
        ReportEnded(done);
    });
}

void AnimatedTutorialComponent::TutorialFinishedAfterAnimations() {
    // Goes first because it stops the running lerps, which could otherwise overwrite the look
    // restored below.
    TutorialComponent::TutorialFinishedAfterAnimations();
    shown_ = false;
    if (initialAlpha_ && Faded()) Faded()->Alpha = *initialAlpha_;
    if (initialScale_ && Scaled()) Scaled()->Scale = *initialScale_;
    initialAlpha_.reset();
    initialScale_.reset();
}

void AnimatedTutorialComponent::Transition(float alpha, Vec2 scale, Action then) {
    // Starts at 2, one for each half. A half that is switched off or has no target counts down at
    // once, so `then` runs even if nothing moves.
    const Action halfDone = [then, left = std::make_shared<int>(2)] {
        if (--*left == 0) then();
    };
    if (Fades() && Faded()) {
        LerpAlphaColor(*Faded(), Faded()->Alpha, alpha, halfDone);
    } else {
        halfDone();
    }
    if (Scales() && Scaled()) {
        LerpScale(*Scaled(), Scaled()->Scale, scale, halfDone);
    } else {
        halfDone();
    }
}

}  // namespace game
