#pragma once

#include "game/progression/tutorial/AnimatedTutorialComponent.h"

namespace game {

/// A part that pulses between its entry and its exit.
class GigglingTutorialComponent : public AnimatedTutorialComponent {
public:
    bool UseGiggle = true;
    /// How far the scale swings to either side.
    float GiggleDelta = 0.1f;
    /// Seconds from the smallest scale to the largest.
    float GiggleTime = 0.5f;

    void EndComponent(Action done) override;
    void StartGiggle();
    /// Leaves the scale where it is.
    void StopGiggle() { giggle_.Stop(); }

protected:
    void BeginIdling() override;

private:
    Routine Giggling(Ref<Object> element);

    RoutineHandle giggle_;
};

}  // namespace game
