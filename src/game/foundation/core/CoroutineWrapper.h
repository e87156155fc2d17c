#pragma once

#include "game/Prelude.h"

namespace game {

/// A running routine under a name.
struct CoroutineWrapper {
    std::string Name;
    RoutineHandle Coroutine;
};

}  // namespace game
