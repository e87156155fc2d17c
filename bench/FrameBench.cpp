// Mean frames at 540 by 960, each presented on a window of the display as the game presents them, beside the
// least that SDL needs to put a whole new frame there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <sstream>

#include "DrawnGame.h"
#include "Scenes.h"
#include "game/table/GameController.h"
#include "support/FreshProcess.h"
#include "support/Journeys.h"
#include "support/Prizes.h"
#include "support/TableJourneys.h"
#include "support/TablePlayer.h"

namespace bench {
namespace {

using namespace test;

constexpr int kWidth = 540, kHeight = 960;
constexpr std::size_t kFrameBytes = std::size_t{kWidth} * kHeight * 4;
constexpr int kBareFrames = 100, kBareRounds = 5;

/// The two whole frames that a bare loop alternates, so that each is new.
struct TwoFrames {
    std::vector<std::uint32_t> Pixels[2] = {std::vector<std::uint32_t>(kWidth * kHeight, 0xff204a30),
                                            std::vector<std::uint32_t>(kWidth* kHeight, 0xfff0e8d8)};
    const void* operator[](int frame) const { return Pixels[frame % 2].data(); }
};

/// The median over rounds of the mean frame of each round, so that a moment when the X server or the machine
/// is busy elsewhere does not become the floor.
template <class F>
double MeanSeconds(F&& frame) {
    std::vector<double> rounds;
    for (int round = 0; round < kBareRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int index = 0; index < kBareFrames; ++index) frame(index);
        rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         kBareFrames);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kBareRounds / 2, rounds.end());
    return rounds[kBareRounds / 2];
}

SDL_Window* OpenWindow() {
    SDL_Window* window = SDL_CreateWindow("Klondike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_SHOWN);
    if (!window) throw std::runtime_error(SDL_GetError());
    return window;
}

/// Copied into the window's surface, which is then put on the screen.
double ThroughTheWindowSurface(const TwoFrames& frames) {
    SDL_Window* window = OpenWindow();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const double seconds = MeanSeconds([&](int frame) {
        for (int row = 0; row < kHeight; ++row) {
            std::memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch,
                        static_cast<const char*>(frames[frame]) + row * kWidth * 4, kWidth * 4);
        }
        SDL_UpdateWindowSurface(window);
    });
    SDL_DestroyWindow(window);
    return seconds;
}

/// Uploaded to a streaming texture of the software renderer, copied and presented.
double ThroughTheRenderer(const TwoFrames& frames) {
    SDL_Window* window = OpenWindow();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window),
                                             SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    const double seconds = MeanSeconds([&](int frame) {
        SDL_UpdateTexture(texture, nullptr, frames[frame], kWidth * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return seconds;
}

struct BareFrames {
    double Surface = 0, Renderer = 0;
    double Least() const { return std::min(Surface, Renderer); }
};

/// Measured in a process of its own that has no other window. Each frame benchmark measures it again beside
/// its own frames, as the floor moves with what else the machine and the X server are doing.
BareFrames MeasureBare() {
    BareFrames frames;
    std::string why;
    if (!HaveDisplay(why)) return frames;
    std::istringstream(FromFreshProcess([] {
        // As the game's window does without a graphics device: else SDL backs the surface with OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string();
        const TwoFrames pixels;
        // The first frames of a window pay for its start.
        ThroughTheWindowSurface(pixels);
        const std::string times =
            fmt::format("{} {}", ThroughTheWindowSurface(pixels), ThroughTheRenderer(pixels));
        SDL_Quit();
        return times;
    })) >>
        frames.Surface >> frames.Renderer;
    return frames;
}

/// The least that an SDL program must do to put a whole new frame on the screen with the software renderer:
/// either copy it into the window's surface and update that, or upload it to a texture, copy and present.
void BareSdl(benchmark::State& state) {
    if (std::string why; !HaveDisplay(why)) return state.SkipWithError(why.c_str());
    const BareFrames bare = MeasureBare();
    if (bare.Least() <= 0) return state.SkipWithError("SDL could not open a window");
    for (auto _ : state) state.SetIterationTime(bare.Least());
    state.counters["surface_ms"] = bare.Surface * 1e3;
    state.counters["texture_ms"] = bare.Renderer * 1e3;
}
BENCHMARK(BareSdl)->Name("Frame/BareSdl")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// One copy of such a frame in memory.
void Floor(benchmark::State& state) {
    std::vector<std::uint32_t> from(kFrameBytes / 4, 0xff204a30), to(kFrameBytes / 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Floor)->Name("Frame/Floor")->Unit(benchmark::kMillisecond);

void Spin(DrawnGame& game) {
    StartAtMenu(game);
    RigWheel(0);
    TapWhenReady(game, "Roulette");
    game.WaitFor("RoulettePopUp/Spin");
    game.Wait(1);
    game.RecordFromNowOn();
    game.Tap("RoulettePopUp/Spin");
    game.WaitUntil([&] { return game.CanTap("NoAd"); });
}

void PageTurn(DrawnGame& game) {
    StartAtMenu(game);
    TapWhenReady(game, "Map");
    ArriveAt(game, "LevelsMenu");
    game.Wait(1);
    for (int page = 1; page < 5; ++page) {
        game.WaitFor("NextPage");
        game.RecordFromNowOn();
        game.Tap("NextPage");
        game.Wait(1);
        game.StopRecording();
    }
}

/// The deal animation, over and over: input, logic, layout, drawing and presenting.
void BusyTable(DrawnGame& game) {
    game.Counts = game::GameController::RunningAnimation;
    StartAtTable(game);
    while (game.PresentedSeconds.size() < 500) {
        engine::Scenes::Load("Game");
        ArriveAtTable(game);
    }
}

const std::pair<std::string, void (*)(DrawnGame&)> kScenes[] = {
    {"Drag", scenes::Drag}, {"Deal", scenes::Deal}, {"Spin", Spin},
    {"PageTurn", PageTurn}, {"Win", scenes::Win},   {"BusyTable", BusyTable},
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [name, scene] : kScenes) {
        const auto run = [scene](benchmark::State& state) {
            const double mean = Report(state, [scene] {
                DrawnGame game({kWidth, kHeight});
                scene(game);
                return game.MeanFrame();
            });
            if (mean <= 0) return;
            const double bare = MeasureBare().Least();
            if (bare <= 0) return;
            state.counters["bare_ms"] = bare * 1e3;
            state.counters["x_bare"] = mean / bare;
        };
        benchmark::RegisterBenchmark(("Frame/" + name).c_str(), run)->Apply(WholeGame);
    }
    return true;
}();

}  // namespace
}  // namespace bench
