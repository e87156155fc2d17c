// A step of a dotted trail as the map's creeps along its path: a long winding line of translucent dots over a
// window of 540 by 960, its pattern moved by a unit, then composed, planned and repainted where it changed.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "engine/ui/LineGraphic.h"

namespace bench {
namespace {

constexpr int kWidth = 540, kHeight = 960;

/// Back and forth across the window from its bottom to its top, as a map's path winds between its tiles.
std::vector<engine::Vec2> WindingPath() {
    std::vector<engine::Vec2> points;
    for (float y = 40; y <= kHeight - 40; y += 8) {
        points.push_back({kWidth / 2.0f + 200 * std::sin(y / 110), y});
    }
    return points;
}

/// Painted into a window's surface, as the game paints, on SDL's display of none: what the painter costs,
/// without sending the boxes anywhere.
void DottedTrail(benchmark::State& state) {
    const bool ownVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    if (ownVideo) {
        // SDL offers its display of none only to whoever names it in the hint.
        const std::string named = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        const bool opened = SDL_VideoInit("dummy") == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, named.empty() ? nullptr : named.c_str());
        if (!opened) return state.SkipWithError(SDL_GetError());
    }
    SDL_Window* window = SDL_CreateWindow("trail", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (!window) {
        state.SkipWithError(SDL_GetError());
        if (ownVideo) SDL_VideoQuit();
        return;
    }
    {
        const std::unique_ptr<engine::Painter> painter = engine::Painter::ForWindow(window);
        engine::RasterCache cache;
        engine::LineGraphic line;
        line.Points = WindingPath();
        line.Thickness = 7;
        line.DashSpacing = 17;
        line.Tint = engine::Color::Hex(0x4A2C12, 0.62f);
        const auto frame = [&] {
            engine::DrawList list;
            list.AddSprite({}, {0, 0, kWidth, kHeight}, engine::Color::Hex(0x9CC46A));
            line.Draw(list, {});
            cache.BeginFrame(kWidth * kHeight, false);
            painter->Paint(engine::PlanFrame(list, kWidth, kHeight, cache));
            painter->Present();
            cache.EndFrame();
        };
        frame();
        for (auto _ : state) {
            line.PatternOffset += 1;
            frame();
        }
    }
    SDL_DestroyWindow(window);
    if (ownVideo) SDL_VideoQuit();
}
BENCHMARK(DottedTrail)->Name("Paint/DottedTrail")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
