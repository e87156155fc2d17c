/*
 * Waits one step, turns the object if it is set and active, and repeats until disabling stops the
 * routine.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns a spinner clockwise in twelve steps while enabled.
class LoadingAnimScript : public Component {
public:
    Ref<Object> LoadingAnim;

protected:
    void OnEnable() override { RestartRoutine(spinning_, Spin()); }
    void OnDisable() override { spinning_.Stop(); }

private:
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kStepDegrees = 30;

    Routine Spin() {
        for (;;) {
            co_await Seconds(kStepSeconds);
            if (!LoadingAnim || !LoadingAnim->ActiveSelf()) continue;
            // Twelve steps of 30 degrees make a turn. From 0 the angle runs down to -330 and wraps
            // to 0, so it stays bounded.
            LoadingAnim->Rotation = std::fmod(LoadingAnim->Rotation - kStepDegrees, 360.0f);
        }
    }

    RoutineHandle spinning_;
};

}  // namespace game
