/*
 * Draws all numbers from one generator, created on first use.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    // The distribution includes both its ends, hence `max - 1`: `Range(0, 3)` gives 0, 1 or 2. It
    // also needs ordered bounds, which the check ensures.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return std::uniform_real_distribution(0.0f, 1.0f)(Generator());
}

}  // namespace engine::Random
