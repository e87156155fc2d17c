#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/Boot.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/Klondike/FirstHintPlayer.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/Klondike_Tableau.h"

namespace game {
namespace {

constexpr int kGamesPerDeal = 40;

/// The position after every move of whole games of every shipped deal, the dead ends included.
std::vector<Klondike_Tableau> RealPositions(DrawModeEnum draw) {
    Resources::SetRoot(app::FindAssets(std::filesystem::canonical("/proc/self/exe")));
    Random::Seed(1);
    std::vector<Klondike_Tableau> positions;
    for (const std::string& deal : Klondike::GetShuffleNames()) {
        for (int game = 0; game < kGamesPerDeal; ++game) {
            Klondike_Tableau tableau(PokerDeck::DefaultPokerKlondikeDeck(), draw,
                                     Klondike::DefaultPokerConfig(), *Klondike::GetShuffle(deal));
            FirstHintPlayer::PlayOut(tableau, [&] { positions.emplace_back(tableau, /*copyQueue=*/false); });
        }
    }
    return positions;
}

/// One iteration checks every position once. The checks run inside a frame, so the slow ones are what
/// matters.
void AfterMoveChecks(benchmark::State& state, DrawModeEnum draw) {
    using Clock = std::chrono::steady_clock;
    const std::vector<Klondike_Tableau> positions = RealPositions(draw);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (const Klondike_Tableau& position : positions) {
            const auto start = Clock::now();
            position.RunGameChecks();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["slowest_in_1000_ms"] = milliseconds.at(milliseconds.size() * 999 / 1000);
}

BENCHMARK_CAPTURE(AfterMoveChecks, DrawOne, DrawModeEnum::One)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AfterMoveChecks, DrawThree, DrawModeEnum::Three)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
