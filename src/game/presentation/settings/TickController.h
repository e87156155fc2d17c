#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

/// An animated check mark, led by its animator's bools "active" and "instant".
class TickController : public Component {
public:
    Ref<Animator> animator;

    void SetTo(bool active, bool instant) {
        animator->SetBool("instant", instant);
        animator->SetBool("active", active);
    }

    // For the animator to call.
    void Reached_On_State() { animator->SetBool("instant", false); }
    void Reached_Off_State() { animator->SetBool("instant", false); }
};

}  // namespace game
