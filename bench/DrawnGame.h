#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/Driver.h"
#include "engine/render/Renderer.h"
#include "support/TemporaryFolder.h"

namespace bench {

/// SDL's software renderer on a surface in memory.
struct SoftwareScreen {
    explicit SoftwareScreen(glm::ivec2 size);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Target;
};

/// The whole game on an empty data folder, drawing every frame as the window does.
class DrawnGame : private test::TemporaryFolder, public app::Driver {
public:
    explicit DrawnGame(glm::ivec2 size = {540, 960});

    /// A step is recorded when this holds before or after it.
    std::function<bool()> Counts = [] { return false; };
    /// The real time of each recorded step.
    std::vector<double> FrameSeconds;

    void RecordFromNowOn();
    double MeanFrame() const;
    double SlowestFrame() const;

private:
    SoftwareScreen screen_;
    engine::Renderer renderer_;
};

/// The game boots once in a process, so each iteration runs `measure` in a fresh one. Its answer, in
/// seconds, is the iteration's time.
void Report(benchmark::State& state, const std::function<double()>& measure);
/// The settings of a benchmark that uses `Report`.
void WholeGame(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
