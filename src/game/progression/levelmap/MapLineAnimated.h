#pragma once

#include "engine/ui/LineGraphic.h"
#include "game/Prelude.h"

namespace game {

enum class AnimateLine2DDirection { Forward, Backwards };

/// Makes a line's pattern run along it, also while game time is stopped.
class MapLineAnimated : public Component {
public:
    /// The one on the same object, unless set.
    Ref<LineGraphic> line;
    bool Animate = false;
    /// The line's units in a second. A line list runs twice as fast over twice its length.
    float speed = 0;
    AnimateLine2DDirection direction = AnimateLine2DDirection::Forward;

    float offset() const { return line->PatternOffset; }
    void SetOffset(float offset) { line->PatternOffset = offset; }

    void StartAnimating();
    void StopAnimating() { animRoutine_.Stop(); }

protected:
    void OnEnable() override;
    void OnDisable() override { StopAnimating(); }

private:
    Routine Run(float range, float velocity);

    RoutineHandle animRoutine_;
};

}  // namespace game
