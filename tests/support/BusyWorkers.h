#pragma once

#include <atomic>
#include <latch>
#include <vector>

#include "engine/core/Workers.h"

namespace test {

/// Holds every one of the engine's workers until it is let go, so that work posted meanwhile waits.
struct BusyWorkers {
    BusyWorkers() {
        for (int index = 0; index < engine::Workers::Count(); ++index) {
            held.push_back(engine::StartWork([this] {
                started.count_down();
                release.wait();
            }));
        }
        started.wait();
    }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;
    ~BusyWorkers() { Release(); }

    void Release() {
        if (!released.exchange(true)) release.count_down();
    }

    std::latch started{engine::Workers::Count()};
    std::latch release{1};
    std::atomic<bool> released = false;
    std::vector<engine::Work<void>> held;
};

}  // namespace test
