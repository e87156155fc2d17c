// What the game costs to start, and in memory over a long run.
#include <fmt/format.h>

#include <fstream>
#include <numeric>

#include "Course.h"
#include "DrawnGame.h"
#include "support/FreshProcess.h"
#include "support/TableJourneys.h"

namespace bench {
namespace {

using namespace test;

/// From loading the content to a menu that takes input, with every frame lasting at least its sixtieth of a
/// second, opening the window included. Loading the program comes on top. All of it should take at most 1.5
/// s.
void Launch(benchmark::State& state) {
    Report(state, [] {
        const auto start = std::chrono::steady_clock::now();
        DrawnGame game;
        const std::chrono::duration<double> loading = std::chrono::steady_clock::now() - start;
        game.RecordFromNowOn();
        StartAtMenu(game);
        return std::accumulate(
            game.FrameSeconds.begin(), game.FrameSeconds.end(), loading.count(),
            [](double sum, double frame) { return sum + std::max<double>(frame, DrawnGame::kFrame); });
    });
}
BENCHMARK(Launch)->Apply(WholeGame);

/// The peak resident memory of the real game in its window, after a course over every screen and then
/// 200 won levels, beside that of a window of SDL's alone at the same size. The label gives the resident
/// memory along the levels, which should level off.
void Memory(benchmark::State& state, glm::ivec2 size) {
    if (std::string why; !HaveDisplay(why)) return state.SkipWithError(why.c_str());
    constexpr int kBetweenReadings = 50;
    const int levels =
        std::getenv("KLONDIKE_BENCH_LEVELS") ? std::atoi(std::getenv("KLONDIKE_BENCH_LEVELS")) : 200;
    double floor = 0;
    {
        CourseProcess bare("bare", size);
        while (const auto line = bare.NextLine()) {
            if (*line == "rest BareSdl") floor = bare.Megabytes("VmHWM");
        }
    }
    for (auto _ : state) {
        CourseProcess game("levels", size, levels);
        std::string readings = "MB after level", failure;
        double peak = 0;
        for (int level = 0; const auto line = game.NextLine();) {
            if (line->starts_with("failed")) failure = *line;
            if (!line->starts_with("level ")) continue;
            peak = game.Megabytes("VmHWM");
            level = std::stoi(line->substr(6));
            if (level == 1 || level % kBetweenReadings == 0)
                readings += fmt::format("  {}: {:.0f}", level, game.Megabytes("VmRSS"));
            if (level == levels) break;
        }
        if (!failure.empty() || peak == 0)
            return state.SkipWithError(failure.empty() ? "no level was won" : failure.c_str());
        state.counters["peak_MB"] = peak;
        state.counters["floor_MB"] = floor;
        state.SetLabel(readings);
    }
}
BENCHMARK_CAPTURE(Memory, 540x960, glm::ivec2(540, 960))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, 1440x2560, glm::ivec2(1440, 2560))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
