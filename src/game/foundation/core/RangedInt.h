#pragma once

#include "game/foundation/core/Extensions.h"

namespace game {

/// A range of whole numbers that includes both of its ends.
struct RangedInt {
    int minValue = 0;
    int maxValue = 0;

    /// Does not use the engine's generator. Throws `std::invalid_argument` when the ends are crossed.
    int GetRandomValue() const {
        if (minValue > maxValue) throw std::invalid_argument("minValue is greater than maxValue");
        std::mt19937 generator = Extensions::SystemGenerator();
        return std::uniform_int_distribution(minValue, maxValue)(generator);
    }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, minValue, maxValue); }
};

}  // namespace game
