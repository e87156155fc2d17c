#include "DrawnGame.h"

#include <fmt/format.h>

#include <numeric>

#include "support/FreshProcess.h"

namespace bench {

SoftwareScreen::SoftwareScreen(glm::ivec2 size)
    : Surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
      Target(SDL_CreateSoftwareRenderer(Surface.get()), SDL_DestroyRenderer) {}

DrawnGame::DrawnGame(glm::ivec2 size) : screen_(size), renderer_(screen_.Target.get()) {
    Options.DataDir = Path();
    Options.Locale = "en_US";
    Options.Size = size;
    RunStep = [this](platform::Shell& shell) {
        const bool counts = Counts();
        const auto start = std::chrono::steady_clock::now();
        shell.Step(kFrame, [&] {
            renderer_.DrawScenes(false, [&](engine::DrawList& list) { shell.Overlays.Draw(list); });
            SDL_RenderFlush(screen_.Target.get());
        });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (counts || Counts()) FrameSeconds.push_back(taken.count());
    };
}

void DrawnGame::RecordFromNowOn() {
    Counts = [] { return true; };
}

double DrawnGame::MeanFrame() const {
    return std::reduce(FrameSeconds.begin(), FrameSeconds.end()) / static_cast<double>(FrameSeconds.size());
}

double DrawnGame::SlowestFrame() const {
    return std::ranges::max(FrameSeconds);
}

void Report(benchmark::State& state, const std::function<double()>& measure) {
    for (auto _ : state) {
        const std::string seconds = test::FromFreshProcess([&] { return fmt::to_string(measure()); });
        if (seconds.empty()) return state.SkipWithError("The game did not get there");
        state.SetIterationTime(std::stod(seconds));
    }
}

void WholeGame(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
