#pragma once

#include "game/progression/tutorial/GigglingTutorialComponent.h"

namespace game {

/// A frame that goes around its target at the end of the frame in which it starts.
class TutorialComponent_Focus : public GigglingTutorialComponent, public ITutorialComponentHasTarget {
public:
    Ref<CanvasGroup> Masked;
    Ref<Object> Mask_RT;
    /// What the frame's size exceeds the target's by.
    Vec2 Offset_Vector{0};
    /// Takes the target's longer side for both.
    bool Squared = false;

    void StartComponent(Tutorial& parentTutorial, Action done) override;
    void Realign() override;

protected:
    CanvasGroup* Faded() const override { return Masked; }
    Object* Scaled() const override { return Mask_RT; }

private:
    Routine Placing();
};

/// A frame that never fades, scales or pulses.
class TutorialComponent_Focus_Soft : public TutorialComponent_Focus {
protected:
    bool Fades() const override { return false; }
    bool Scales() const override { return false; }
    void BeginIdling() override {}
};

}  // namespace game
