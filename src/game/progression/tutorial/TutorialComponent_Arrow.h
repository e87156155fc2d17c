#pragma once

#include "game/progression/tutorial/AnimatedTutorialComponent.h"

namespace game {

/// An arrow that travels from one position to another, again and again.
class TutorialComponent_Arrow : public AnimatedTutorialComponent {
public:
    Ref<CanvasGroup> Arrow_CG;
    Ref<Object> Arrow_RT;
    bool CenterPivotWhileEnterAnimation = true;
    bool UsePointing = true;
    /// Travels back, fainter, instead of jumping back.
    bool PingPong = false;
    float PingPong_BackTime = 0.25f;
    float PingPong_BackAlpha = 0.5f;
    float PointingTime = 1;
    /// Off, it points already while it enters.
    bool AnimateAfterEnterAnimation = true;
    /// Read when the pointing starts: a moving target is not followed.
    TutorialPosition_Animation InitialPos, FinalPos;

    void StartComponent(Tutorial& parentTutorial, Action done) override;
    void EndComponent(Action done) override;
    void TutorialFinishedAfterAnimations() override;
    void Realign() override;
    /// Does nothing unless both positions are set.
    void StartPointing();
    void StopPointing();

protected:
    CanvasGroup* Faded() const override { return Arrow_CG; }
    Object* Scaled() const override { return Arrow_RT; }
    void Settle() override;
    void BeginIdling() override;

private:
    Routine Entering(Action done);
    Routine Pointing(Vec2 from, Vec2 to);
    void CenterPivot();
    void MoveTo(Vec2 position);

    std::optional<Vec2> oldPivot_;
    float oldAlpha_ = 1;
    RoutineHandle pointing_;
};

}  // namespace game
