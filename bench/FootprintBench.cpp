// What the game costs to start, and in memory over a long run.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <thread>

#include "Course.h"
#include "DrawnGame.h"
#include "support/FreshProcess.h"
#include "support/TableJourneys.h"
#include "support/VirtualDisplay.h"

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

/// The slowest frame from the first to the menu at rest, the loading screen's included, with the frames
/// paced as the game's loop paces them: the art that workers rasterise for a coming frame has the time that
/// it has in the game. The label gives when the first picture showed, counted from loading the content, and
/// the slowest frames in the order in which they came.
void SlowestLaunchFrame(benchmark::State& state) {
    ReportLabelled(state, [] {
        constexpr std::size_t kNamed = 4;
        constexpr float kSettling = 2;
        const auto start = std::chrono::steady_clock::now();
        DrawnGame game;
        game.Paced = true;
        game.RecordFromNowOn();
        StartAtMenu(game);
        game.Wait(kSettling);
        const std::vector<double>& frames = game.FrameSeconds;
        std::vector<std::size_t> slowest(frames.size());
        std::iota(slowest.begin(), slowest.end(), 0);
        std::ranges::sort(slowest, [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
        slowest.resize(std::min(kNamed, slowest.size()));
        std::ranges::sort(slowest);
        const std::chrono::duration<double, std::milli> picture = game.FirstPicture.value_or(start) - start;
        std::string label = fmt::format("picture at {:.0f} ms; frames", picture.count());
        for (std::size_t frame : slowest) label += fmt::format(" {}: {:.1f}", frame, frames[frame] * 1e3);
        return Measured{game.SlowestFrame(), label};
    });
}
BENCHMARK(SlowestLaunchFrame)->Name("SlowestFrame/Launch")->Apply(WholeGame);

constexpr glm::ivec2 kMemorySizes[] = {{540, 960}, {1440, 2560}};

struct Footprint {
    double Peak = 0, Toured = 0, Floor = 0;
    std::string Readings = "MB after level", Failure;
};

Footprint Measure(glm::ivec2 size, int levels, const std::string& display) {
    constexpr int kBetweenReadings = 50;
    Footprint footprint;
    {
        CourseProcess bare("bare", size, 0, display);
        while (const auto line = bare.NextLine()) {
            if (*line == "rest BareSdl") footprint.Floor = bare.Megabytes("VmHWM");
        }
    }
    CourseProcess game("levels", size, levels, display);
    for (int level = 0; level < levels;) {
        const auto line = game.NextLine(std::chrono::minutes(10));
        if (!line || line->starts_with("failed")) {
            footprint.Failure = line.value_or("the course stopped");
            break;
        }
        if (*line == "toured") footprint.Toured = game.Megabytes("VmHWM");
        if (!line->starts_with("level ")) continue;
        footprint.Peak = game.Megabytes("VmHWM");
        level = std::stoi(line->substr(6));
        if (level == 1 || level % kBetweenReadings == 0)
            footprint.Readings += fmt::format("  {}: {:.0f}", level, game.Megabytes("VmRSS"));
    }
    return footprint;
}

/// Both sizes at once, each on an X server of its own, which halves the time that they take.
const std::vector<Footprint>& Footprints() {
    static const std::vector<Footprint> footprints = [] {
        const char* levels = std::getenv("KLONDIKE_BENCH_LEVELS");
        std::vector<Footprint> measured(std::size(kMemorySizes));
        const std::string display = std::getenv("DISPLAY");
        std::vector<std::unique_ptr<test::VirtualDisplay>> displays;
        try {
            for (std::size_t size = 0; size < measured.size(); ++size)
                displays.push_back(std::make_unique<test::VirtualDisplay>("1600x2700x24"));
        } catch (const std::exception&) {
            displays.clear();  // One after the other, then.
        }
        ::setenv("DISPLAY", display.c_str(), 1);
        std::vector<std::thread> runs;
        for (std::size_t size = 0; size < measured.size(); ++size) {
            const auto run = [&, size] {
                measured[size] = Measure(kMemorySizes[size], levels ? std::atoi(levels) : 200,
                                         displays.empty() ? display : displays[size]->Name());
            };
            if (displays.empty()) {
                run();
            } else {
                runs.emplace_back(run);
            }
        }
        for (std::thread& run : runs) run.join();
        return measured;
    }();
    return footprints;
}

/// The peak resident memory of the real game in its window, after a course over every screen and then
/// 200 won levels (or KLONDIKE_BENCH_LEVELS), beside that of a window of SDL's alone at the same size. The
/// label gives the resident memory along the levels, which should level off.
void Memory(benchmark::State& state, std::size_t size) {
    if (std::string why; !HaveDisplay(why)) return state.SkipWithError(why.c_str());
    const Footprint& footprint = Footprints()[size];
    if (!footprint.Failure.empty()) return state.SkipWithError(footprint.Failure.c_str());
    for (auto _ : state) state.SetIterationTime(footprint.Peak / 1000);
    state.counters["peak_MB"] = footprint.Peak;
    state.counters["toured_MB"] = footprint.Toured;
    state.counters["floor_MB"] = footprint.Floor;
    state.SetLabel(footprint.Readings);
}
BENCHMARK_CAPTURE(Memory, 540x960, 0)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, 1440x2560, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
