/*
 * Draws a random number between two floats through the engine's generator.
 */
#pragma once

#include "engine/core/Random.h"

namespace game {

struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    float GetRandomValue() const { return engine::Random::Range(minValue, maxValue); }
};

}  // namespace game
