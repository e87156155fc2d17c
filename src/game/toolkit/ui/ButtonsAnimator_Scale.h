#pragma once

#include "engine/animation/Curve.h"
#include "game/toolkit/ui/PressAnimator.h"

namespace game {

/// Shrinks an object while the button is pressed. A change of direction goes on from the progress reached.
class ButtonsAnimator_Scale : public PressAnimator {
public:
    Ref<Object> target;
    float initialScale = 1;
    float finalScale = 0.8f;
    /// Seconds from rest to pressed, and back.
    float time_In = 0.25f, time_Out = 0.25f;
    /// Read at a progress of 0 to 1; they may overshoot.
    Curve curve_in = Curve::Unit(Ease::Linear), curve_out = Curve::Unit(Ease::Linear);
    /// 0 at rest, 1 fully pressed.
    float animControl = 0;

    void AnimDown_Listener() override;
    void AnimUp_Listener() override;

protected:
    void OnDisable() override;

private:
    Routine Shrink();
    Routine Regrow();
    void SetScale(float scale);
};

}  // namespace game
