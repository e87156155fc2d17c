// What the game costs when nothing happens, to start, and over a long run.
#include <fmt/format.h>
#include <malloc.h>

#include <fstream>
#include <numeric>

#include "DrawnGame.h"
#include "support/FreshProcess.h"
#include "support/TableJourneys.h"

namespace bench {
namespace {

using namespace test;

/// A frame of a table that nobody touches. At 60 frames a second, 2% of a core is 0.33 ms.
void UntouchedTable(benchmark::State& state) {
    Report(state, [] {
        DrawnGame game;
        StartAtTable(game);
        game.Wait(2);
        game.RecordFromNowOn();
        game.Wait(30);
        return game.MeanFrame();
    });
}
BENCHMARK(UntouchedTable)->Name("Frame/UntouchedTable")->Apply(WholeGame);

/// From loading the content to a menu that takes input, with every frame lasting at least its sixtieth of a
/// second. Loading the program and opening a window come on top. All of it should take at most 1.5 s.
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

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Resident memory along 200 won levels. It should stay under 150 MB, and level off.
void Memory(benchmark::State& state) {
    constexpr int kLevels = 200, kBetweenReadings = 50;
    for (auto _ : state) {
        state.SetLabel(FromFreshProcess([] {
            // The copy shares the pages that the benchmarks before it left to the allocator, which a
            // started game would not have.
            malloc_trim(0);
            DrawnGame game;
            StartAtMenu(game);
            std::string readings = "MB after";
            for (int level = 1; level <= kLevels; ++level) {
                ResumeAt(game, kNearlyWon, game::GoToGameParameters::kNextLevel);
                WinByAutoComplete(game);
                game.Wait(0.5f);
                Answer(game, "WinPopUp/Continue");
                game.Wait(3);
                if (level == 1 || level % kBetweenReadings == 0)
                    readings += fmt::format("  {}: {:.1f}", level, ResidentMegabytes());
            }
            return readings;
        }));
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
