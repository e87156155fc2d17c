#pragma once

#include <cstdint>

/// The game's one random generator. It starts from the system's entropy. Main thread only.
namespace engine::Random {

void Seed(std::uint32_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// Between `min` and `max`.
float Range(float min, float max);
/// Between 0 and 1.
float Value();

}  // namespace engine::Random
