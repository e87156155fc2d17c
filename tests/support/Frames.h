#pragma once

#include <cmath>

#include "engine/App.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

/// Runs frames of the bare engine on the virtual clock.
inline void RunFrames(int count = 1, float secondsEach = kFrame) {
    for (int frame = 0; frame < count; ++frame) engine::App::RunFrame(secondsEach);
}

inline void RunFor(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame)));
}

}  // namespace test
