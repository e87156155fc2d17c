#pragma once

#include "game/Prelude.h"

namespace game {

class ShuffleAlgorithm;

/// A file of the settings folder "Shuffles": the member "Class", and then the fields of that deal class.
struct ShuffleRecord {
    std::string Class;
    /// Null when `Class` names no deal.
    std::shared_ptr<ShuffleAlgorithm> Algorithm;

    void Fields(Archive& ar);
};

}  // namespace game
