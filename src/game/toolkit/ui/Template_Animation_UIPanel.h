#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// Brings a panel in and out through an animator with the bool "active" and, optionally, "instant". The
/// clips' events call the three `Animator_` operations, on the instant path too.
class Template_Animation_UIPanel : public Component {
public:
    /// The first animator on or below the object, unless set.
    Ref<Animator> _anim;
    /// Given to the animator at each enter and exit.
    float AnimatorSpeed = 1;
    Signal<> OnAnimationInEnds, OnAnimationOutEnds, OnAnimationEnds;

    /// `callback` runs once, when the next animation of that direction ends.
    void StartEnterAnimation(Action callback = {}, bool instant = false);
    void StartExitAnimation(Action callback = {}, bool instant = false);

    void Animator_FireInEnds();
    void Animator_FireOutEnds();
    void Animator_FireEnds();

    /// Null, and a report, when there is none.
    Animator* myAnimator();
    float animspeed();
    void SetAnimspeed(float speed);

protected:
    void OnEnable() override;

private:
    Routine EnterOnceActive(bool instant);
    void Drive(bool active, bool instant);

    Signal<> callbackIn_, callbackOut_;
};

/// For an animator state's `OnEnter`: takes back the bool "abort".
void TemapleAnimationBehaviour(Animator& animator);

}  // namespace game
