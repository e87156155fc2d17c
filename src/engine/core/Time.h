#pragma once

#include <chrono>
#include <cstdint>

/// The clocks, in seconds. All but the wall clock move only between frames.
namespace engine::Time {

using WallTime = std::chrono::system_clock::time_point;

/// The most game time that one frame may take, so that a stall does not skip an animation.
inline constexpr float kMaxDelta = 0.1f;

/// Game seconds to a real second; 0 stops game time.
inline float Scale = 1;
/// Game seconds between two steps of moving bodies.
inline float FixedStep = 0.02f;

/// Game time of this frame.
float Delta();
/// Real time of this frame.
float RealDelta();
/// Game time since the start.
double Now();
/// Real time of all frames since the start. It stands still while the game is held.
double RealNow();
/// The first multiple of `step` seconds on the real clock that lies at least half a step ahead. Decorations
/// that step on these beats, with steps that divide one another, change in the same frames.
double NextBeat(double step);
/// The number of this frame; the first is 1.
std::uint64_t Frame();

/// The date and time of day.
WallTime WallClock();
/// Replaces the system's clock by one that reads `now` and from then on moves with the frames.
void SetWallClock(WallTime now);

/// Begins a frame that comes `realSeconds` after the last. Of those, `restedSeconds` were a rest that the run
/// planned because nothing was due: they count in full, since no animation could skip over them.
void Advance(float realSeconds, float restedSeconds = 0);

}  // namespace engine::Time
