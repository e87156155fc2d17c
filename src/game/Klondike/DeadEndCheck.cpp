#include "game/Klondike/DeadEndCheck.h"

#include <future>
#include <thread>

#include "engine/core/MainThread.h"
#include "game/Klondike/ProgressSearch.h"

namespace game::DeadEndCheck {
namespace {

using Verdict = ProgressSearch::Verdict;

/// The check under way. Main thread only.
struct Pending {
    /// Tells the checks apart.
    int number = 0;
    /// Its worker is never waited for, so that a new check never holds up a frame; a stopped one ends soon.
    std::stop_source stop;
    std::shared_future<void> done;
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
    state.stop.request_stop();

    ProgressSearch search(position);
    const Verdict soon = search.Run(PositionsAtOnce);
    if (soon == Verdict::Progress) return;
    if (soon == Verdict::NoProgress || !changes) return confirmed();

    state.stop = {};
    auto finished = std::make_shared<std::promise<void>>();
    state.done = finished->get_future().share();
    std::thread([search = std::move(search), stop = state.stop.get_token(), changes = std::weak_ptr(changes),
                 expected = *changes, number, confirmed = std::move(confirmed), finished]() mutable {
        // Past the bound, or without memory for more, the quick search's verdict stands.
        bool progress = false;
        try {
            progress = search.Run(kPositionsInAll, stop) == Verdict::Progress;
        } catch (const std::bad_alloc&) {
        }
        if (!progress && !stop.stop_requested()) {
            engine::MainThread::Post([changes, expected, number, confirmed = std::move(confirmed)] {
                const auto now = changes.lock();
                if (now && *now == expected && pending().number == number) confirmed();
            });
        }
        finished->set_value();
    }).detach();
}

void Finish() {
    if (pending().done.valid()) pending().done.wait();
    engine::MainThread::Drain();
}

}  // namespace game::DeadEndCheck
