#pragma once

#include "engine/animation/Animator.h"
#include "game/foundation/core/Singleton.h"

namespace game {

/// The splash's canvas. Its animation starts once the saved data has been loaded.
class Canvas_Template : public Singleton<Canvas_Template> {
public:
    static inline bool AnimationFinished = false;

    Ref<Animator> myAnim;

    /// Sets the parameter "start" of the object's animator. Without one the animation counts as finished.
    void StartSplashAnimation() {
        myAnim = Owner().Get<Animator>();
        AnimationFinished = !myAnim;
        if (myAnim) myAnim->SetBool("start", true);
    }

    /// For the animation's end event.
    void FinishAnimation() { AnimationFinished = true; }
};

}  // namespace game
