/*
 * Turns a real frame time into a rate, 0.02 seconds giving 50.00, and skips zero deltas.
 */
#include "game/foundation/BasicTools/fps.h"

#include <fmt/format.h>

namespace game {

Routine fps::FPSCOUNTER() {
    while (true) {
        if (Time::RealDelta() > 0) texto->Content = fmt::format("{:.2f}", 1 / Time::RealDelta());
        co_await RealSeconds(1);
    }
}

}  // namespace game
