#pragma once

#include "game/progression/tutorial/TutorialComponent.h"

namespace game {

/// A part that fades and grows from nothing to its designed look, and back to nothing.
class AnimatedTutorialComponent : public TutorialComponent {
public:
    /// Seconds. Only the entry is delayed.
    float AnimationTime = 0.5f;
    float Animation_Delay = 0;
    bool AnimateAlpha = true;
    bool AnimateScale = true;

    void StartComponent(Tutorial& parentTutorial, Action done) override;
    void EndComponent(Action done) override;
    void TutorialFinishedAfterAnimations() override;
    float AnimTime() const override { return AnimationTime; }
    float AnimationDelay() const override { return delay_; }

protected:
    /// What fades and what scales; either may be null.
    virtual CanvasGroup* Faded() const = 0;
    virtual Object* Scaled() const = 0;
    virtual bool Fades() const { return AnimateAlpha; }
    virtual bool Scales() const { return AnimateScale; }
    /// The entry or the exit has ended, and is about to be reported.
    virtual void Settle() {}
    /// The entry has been reported, and nobody has begun the exit in answer.
    virtual void BeginIdling() {}

    /// Remembers the designed look, and takes away what the entry will bring back.
    void PrepareEntry();
    void Enter(Action done);

    /// Held from the start of the entry to the end of the tutorial.
    std::optional<float> initialAlpha_;
    std::optional<Vec2> initialScale_;

private:
    /// Runs the fade and the scaling side by side.
    void Transition(float alpha, Vec2 scale, Action then);

    float delay_ = 0;
    bool shown_ = false;
};

}  // namespace game
