#pragma once

#include "engine/animation/Animator.h"
#include "game/foundation/core/Trace.h"

namespace game {

/// Staggers an offer's two buttons: the rewarded one comes in first and goes out last.
class DeactivateRouletteButtonsWithAnim : public Component {
public:
    std::string animationBool = "Active";
    /// Seconds until the later of the two; the other takes half.
    float wait = 0.5f;
    Ref<Animator> NormalAnimator, RewardedAnimator;

    void SetActive(bool active) {
        Trace::LogFormat("RewardPanel Wait: SetActive => {0}", active ? "True" : "False");
        After(active ? wait : wait / 2, [=, this] { NormalAnimator->SetBool(animationBool, active); });
        After(active ? wait / 2 : wait, [=, this] { RewardedAnimator->SetBool(animationBool, active); });
    }
};

}  // namespace game
