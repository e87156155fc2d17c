/*
 * Holds the frame clocks as shared globals that move only in `Advance`, so readers within one
 * frame agree. The wall clock follows the system until `SetWallClock` gives it a value.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::Time {
namespace {

float delta = 0;
float realDelta = 0;
double gameTime = 0;
double realTime = 0;
std::uint64_t frame = 0;
std::optional<WallTime> virtualWallClock;

}  // namespace

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

double Now() {
    return gameTime;
}

double RealNow() {
    return realTime;
}

// With a step of 1, a clock at 2.3 gives 3, but at 2.7 the beat at 3 is only 0.3 ahead, so the
// answer is 4. `step` must be above 0.
double NextBeat(double step) {
    const double beat = std::ceil(realTime / step) * step;
    return beat - realTime < step / 2 ? beat + step : beat;
}

std::uint64_t Frame() {
    return frame;
}

WallTime WallClock() {
    return virtualWallClock ? *virtualWallClock : std::chrono::system_clock::now();
}

void SetWallClock(WallTime now) {
    virtualWallClock = now;
}

void Advance(float realSeconds, float restedSeconds) {
    ++frame;
    realDelta = realSeconds;
    // The cap applies only beyond the rest: 5 s with 4.5 s rested gives 4.6 s at scale 1, and
    // without a rest 0.1 s.
    delta = std::min(realSeconds, std::max(restedSeconds, 0.0f) + kMaxDelta) * Scale;
    realTime += realDelta;
    gameTime += delta;
    if (virtualWallClock) {
        *virtualWallClock +=
            std::chrono::round<WallTime::duration>(std::chrono::duration<double>(realSeconds));
    }
}

}  // namespace engine::Time
