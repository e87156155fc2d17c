#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ranges>

#include "app/Boot.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/Klondike/DeadEndCheck.h"
#include "game/Klondike/FirstHintPlayer.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/Klondike/PokerConfig.h"
#include "game/Klondike/ProgressSearch.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGamesPerDeal = 40;
/// Games played half at random end in a dead end less often, so there are more of them.
constexpr int kRandomGamesPerDeal = 400;
constexpr int kMostActionsOfARandomGame = 400;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Klondike_Tableau NewGame(const std::string& deal, DrawModeEnum draw) {
    return {PokerDeck::DefaultPokerKlondikeDeck(), draw, Klondike::DefaultPokerConfig(),
            *Klondike::GetShuffle(deal)};
}

void FindAssets() {
    Resources::SetRoot(app::FindAssets(std::filesystem::canonical("/proc/self/exe")));
}

/// The position after every move of whole games of every shipped deal, the dead ends included.
std::vector<Klondike_Tableau> RealPositions(DrawModeEnum draw) {
    FindAssets();
    Random::Seed(1);
    std::vector<Klondike_Tableau> positions;
    for (const std::string& deal : Klondike::GetShuffleNames()) {
        for (int game = 0; game < kGamesPerDeal; ++game) {
            Klondike_Tableau tableau = NewGame(deal, draw);
            FirstHintPlayer::PlayOut(tableau, [&] { positions.emplace_back(tableau, /*copyQueue=*/false); });
        }
    }
    return positions;
}

/// The positions after the moves of games that take the first hint or, half the time, any hint, until the
/// quick search calls them stuck.
std::vector<Klondike_Tableau> PositionsOfGamesHalfAtRandom(DrawModeEnum draw) {
    FindAssets();
    Random::Seed(2);
    std::vector<Klondike_Tableau> positions;
    for (const std::string& deal : Klondike::GetShuffleNames()) {
        for (int game = 0; game < kRandomGamesPerDeal; ++game) {
            Klondike_Tableau tableau = NewGame(deal, draw);
            for (int action = 0; action < kMostActionsOfARandomGame && !tableau.WinCheck(); ++action) {
                const std::vector<Hint> hints = tableau.GetHints(/*mergeAlone=*/true).Hints();
                if (hints.empty()) break;
                const bool atRandom = Random::Range(0, 2) == 0;
                const Hint& hint = hints[atRandom ? Random::Range(0, static_cast<int>(hints.size())) : 0];
                FirstHintPlayer::Play(tableau, hint);
                const PokerCardPosition exposed = hint.From.Above(-1);
                if (hint.Type != HintType::Draw && tableau.PokerConfig().AutoTurn &&
                    tableau.checkIfTurnIsLegal(exposed))
                    tableau.TurnACard(exposed, /*automatic=*/true, /*Force=*/false);
                if (hint.Type == HintType::Draw) continue;
                positions.emplace_back(tableau, /*copyQueue=*/false);
                if (tableau.noMovesCheck()) break;
            }
        }
    }
    return positions;
}

/// One iteration checks every position once, as the game does after each move. The checks run inside a
/// frame, so the slow ones are what matters; a dead end that needs more than a frame's share of the second
/// search goes on on a worker, which a later check stops and waits for.
void AfterMoveChecks(benchmark::State& state, DrawModeEnum draw) {
    const std::vector<Klondike_Tableau> positions = RealPositions(draw);
    std::vector<double> milliseconds, quickOnly;
    for (auto _ : state) {
        for (const Klondike_Tableau& position : positions) {
            auto start = Clock::now();
            position.RunGameChecks();
            milliseconds.push_back(MillisecondsSince(start));
            // The floor: the same checks without the second search of a dead end.
            start = Clock::now();
            benchmark::DoNotOptimize(position.WinCheck() || position.finishableCheck() ||
                                     position.noMovesCheck());
            quickOnly.push_back(MillisecondsSince(start));
        }
    }
    DeadEndCheck::Finish();
    std::ranges::sort(milliseconds);
    std::ranges::sort(quickOnly);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["slowest_in_1000_ms"] = milliseconds.at(milliseconds.size() * 999 / 1000);
    state.counters["slowest_ms"] = milliseconds.back();
    state.counters["quick_only_slowest_in_1000_ms"] = quickOnly.at(quickOnly.size() * 999 / 1000);
    state.counters["quick_only_slowest_ms"] = quickOnly.back();
}

/// The second search on every position that the quick one calls stuck: how often the quick one is wrong,
/// how long the whole answer takes, and how long the share of it that runs on the main thread.
void DeadEndConfirmation(benchmark::State& state, DrawModeEnum draw) {
    std::vector<Klondike_Tableau> stuck = PositionsOfGamesHalfAtRandom(draw);
    std::erase_if(stuck, [](const Klondike_Tableau& position) {
        return position.WinCheck() || position.finishableCheck() || !position.noMovesCheck();
    });
    std::vector<double> whole, atOnce;
    std::vector<int> explored;
    int progress = 0, lost = 0, open = 0;
    for (auto _ : state) {
        for (const Klondike_Tableau& position : stuck) {
            ProgressSearch search(position);
            auto start = Clock::now();
            search.Run(DeadEndCheck::PositionsAtOnce);
            atOnce.push_back(MillisecondsSince(start));
            start = Clock::now();
            const ProgressSearch::Verdict verdict = search.Run(DeadEndCheck::kPositionsInAll);
            whole.push_back(atOnce.back() + MillisecondsSince(start));
            explored.push_back(search.Explored());
            progress += verdict == ProgressSearch::Verdict::Progress;
            lost += verdict == ProgressSearch::Verdict::NoProgress;
            open += verdict == ProgressSearch::Verdict::Open;
        }
    }
    if (stuck.empty()) return state.SkipWithError("no position is stuck");
    std::ranges::sort(whole);
    std::ranges::sort(explored);
    const double runs = static_cast<double>(whole.size());
    state.counters["stuck_positions"] = static_cast<double>(stuck.size());
    state.counters["quick_search_wrong_pct"] = 100 * progress / runs;
    state.counters["lost_pct"] = 100 * lost / runs;
    state.counters["gave_up_pct"] = 100 * open / runs;
    state.counters["beyond_main_thread_pct"] =
        100 *
        static_cast<double>(std::ranges::count_if(
            explored, [](int count) { return count > DeadEndCheck::PositionsAtOnce; })) /
        runs;
    state.counters["main_thread_slowest_ms"] = *std::ranges::max_element(atOnce | std::views::drop(1));
    // The first search of the process also pays for memory that nothing has touched yet.
    state.counters["main_thread_first_ms"] = atOnce.front();
    state.counters["median_ms"] = whole.at(whole.size() / 2);
    state.counters["slowest_ms"] = whole.back();
    state.counters["most_positions"] = explored.back();
}

BENCHMARK_CAPTURE(AfterMoveChecks, DrawOne, DrawModeEnum::One)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AfterMoveChecks, DrawThree, DrawModeEnum::Three)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeadEndConfirmation, DrawOne, DrawModeEnum::One)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(DeadEndConfirmation, DrawThree, DrawModeEnum::Three)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace game
