#include "game/Klondike/DeadEndCheck.h"

#include <thread>

#include "engine/core/MainThread.h"
#include "game/Klondike/ProgressSearch.h"

namespace game::DeadEndCheck {
namespace {

using Verdict = ProgressSearch::Verdict;

/// Main thread only.
struct Pending {
    /// Its destruction at the end of the run stops and joins it.
    std::jthread worker;
    /// Tells the checks apart.
    int number = 0;
};

Pending& pending() {
    static Pending instance;
    return instance;
}

}  // namespace

void Confirm(const Klondike_Tableau& position, const std::shared_ptr<const int>& changes,
             std::function<void()> confirmed) {
    Pending& state = pending();
    const int number = ++state.number;
    state.worker = {};

    ProgressSearch search(position);
    const Verdict soon = search.Run(PositionsAtOnce);
    if (soon == Verdict::Progress) return;
    if (soon == Verdict::NoProgress || !changes) return confirmed();

    state.worker =
        std::jthread([search = std::move(search), changes = std::weak_ptr(changes), expected = *changes,
                      number, confirmed = std::move(confirmed)](const std::stop_token& stop) mutable {
            if (search.Run(kPositionsInAll, stop) == Verdict::Progress || stop.stop_requested()) return;
            engine::MainThread::Post([changes, expected, number, confirmed = std::move(confirmed)] {
                const auto now = changes.lock();
                if (now && *now == expected && pending().number == number) confirmed();
            });
        });
}

void Finish() {
    if (pending().worker.joinable()) pending().worker.join();
    engine::MainThread::Drain();
}

}  // namespace game::DeadEndCheck
