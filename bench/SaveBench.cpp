#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/MainThread.h"
#include "engine/resources/Resources.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/SaveWriter.h"
#include "game/progression/GameFlow/GameBehaviour.h"
#include "platform/desktop/Desktop.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A player who has won so many levels, going round the first 149 so that the game is never beaten.
std::shared_ptr<Profile> Veteran(int levelsPlayed) {
    Resources::SetRoot(fs::canonical("/proc/self/exe").parent_path() / "../assets");
    auto profile = std::make_shared<Profile>(1);
    for (int played = 0; played < levelsPlayed; ++played) {
        const int index = played % 149;
        const int tile = index / 5 + 1;
        profile->LevelHistory.emplace_back(1, LevelParameters(index + 1, "Game", tile, 10), index % 5 + 1,
                                           tile);
    }
    return profile;
}

/// One save to disk, flushed, and one load.
void Save(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("klondike-bench-" + std::to_string(::getpid()));
    const platform::Desktop desktop({.DataDir = folder});
    const auto profile = Veteran(static_cast<int>(state.range()));
    for (auto _ : state) {
        profile->Save();
        if (std::ssize(std::make_shared<Profile>()->Load()->LevelHistory) != state.range()) {
            state.SkipWithError("The history did not come back");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// What a save after a move costs the frame: the encoding of a record that changed, while its thread writes.
/// `Save` above is what the frame paid when the writing was its own.
void SaveInBackground(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("klondike-bench-" + std::to_string(::getpid()));
    const platform::Desktop desktop({.DataDir = folder});
    const auto profile = Veteran(static_cast<int>(state.range()));
    for (auto _ : state) {
        ++profile->Played_Levels;
        profile->SaveInBackground();
        engine::MainThread::Drain();
    }
    SaveWriter::Wait(std::chrono::seconds(10));
    fs::remove_all(folder);
}
BENCHMARK(SaveInBackground)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// What the menu and the level map ask of the history when they open.
void History(benchmark::State& state) {
    const auto profile = Veteran(static_cast<int>(state.range()));
    BBDDManager::Initialize(Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    const GameBehaviour rules;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile->GetNextLevel_ID(false));
        benchmark::DoNotOptimize(profile->GetLevelsAvalaible());
        for (int tile = 1; tile <= 30; ++tile) {
            benchmark::DoNotOptimize(profile->GetHistory_IsTileUnlocked(tile, rules));
            benchmark::DoNotOptimize(profile->GetHistory_MostRecentBeated_OnTile(tile, 1));
        }
    }
}
BENCHMARK(History)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
