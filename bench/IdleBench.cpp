// The share of one core that the game takes at rest on each screen and pop-up: the real game in its window at
// 540 by 960, on the real clock, watched from outside. Beside it, a window of SDL's alone that waits for
// events. A benchmark's time is the processor time of a second at rest.
#include <benchmark/benchmark.h>

#include <map>
#include <thread>

#include "Course.h"
#include "DrawnGame.h"

namespace bench {
namespace {

/// The course's rests, in its order.
const char* const kScreens[] = {"Menu",    "Settings",     "Theme",    "Shop",       "Wheel", "Chest",
                                "Map",     "FirstPlay",    "Gestures", "Table",      "Pause", "Restart",
                                "NewGame", "Autocomplete", "Win",      "NoMoreMoves"};

/// A rest begins once the screen has settled, and is measured away from both its ends.
constexpr std::chrono::milliseconds kMargin{500};

struct Shares {
    std::map<std::string, double> OfScreen;
    std::string Failure;
};

void Watch(const std::string& course, Shares& shares) {
    CourseProcess game(course, {540, 960});
    while (const auto line = game.NextLine()) {
        if (line->starts_with("failed")) shares.Failure = *line;
        if (!line->starts_with("rest ")) continue;
        std::this_thread::sleep_for(kMargin);
        const auto start = std::chrono::steady_clock::now();
        const double before = game.CpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<float>(CourseProcess::kRestSeconds) - 2 * kMargin);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        shares.OfScreen[line->substr(5)] = (game.CpuSeconds() - before) / taken.count();
    }
}

/// Both courses, once.
const Shares& Measured() {
    static const Shares shares = [] {
        Shares measured;
        std::string why;
        if (!HaveDisplay(why)) {
            measured.Failure = why;
            return measured;
        }
        Watch("bare", measured);
        Watch("idle", measured);
        return measured;
    }();
    return shares;
}

void Idle(benchmark::State& state, const std::string& screen) {
    const Shares& shares = Measured();
    const auto share = shares.OfScreen.find(screen);
    if (share == shares.OfScreen.end()) {
        const std::string why = shares.Failure.empty() ? "the course did not rest there" : shares.Failure;
        return state.SkipWithError(why.c_str());
    }
    for (auto _ : state) state.SetIterationTime(share->second);
    state.counters["core_%"] = share->second * 100;
    if (const auto floor = shares.OfScreen.find("BareSdl"); floor != shares.OfScreen.end())
        state.counters["floor_%"] = floor->second * 100;
}

[[maybe_unused]] const bool kRegistered = [] {
    std::vector<std::string> names{"BareSdl"};
    names.insert(names.end(), std::begin(kScreens), std::end(kScreens));
    for (const std::string& screen : names) {
        benchmark::RegisterBenchmark(("Idle/" + screen).c_str(), Idle, screen)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
