/*
 * Times whole frames of the turning wheel: each one advances the app by 1/60 s and draws into a
 * surface in memory, so no window takes part. The scene is built before the timed loop and
 * destroyed after it.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "engine/App.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/economy/roulette/Roulette.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"
#include "screens/roulette/Wheel.h"

namespace {

using namespace screens;

/// A whole frame of the turning wheel on the software renderer, at 540 by 960.
void SpinningWheelFrame(benchmark::State& state) {
    app::LoadContent();
    Screen::Resize(540, 960);
    // The renderer draws into this surface. Locals are destroyed in reverse order, so declaring
    // the surface first keeps it alive until the renderer is gone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    Renderer renderer(target.get());
    // SDL may queue drawing commands. The flush carries them out within the frame, so that their
    // cost is timed with it.
    const auto runFrame = [&] {
        App::RunFrame(1.f / 60, [&] { renderer.DrawScenes(false); });
        SDL_RenderFlush(target.get());
    };

    Object& scene = Scenes::ActiveRoot().AddChild("Scene");
    MakeCanvas(scene, CanvasMode::Overlay, theme::order::kCoinOverlay);
    Cover(scene, "Backdrop", theme::kWhite).Picture = Sprite::Load("economy/stage");
    Roulette& wheel = AddWheel(scene, 470);
    wheel.InfiniteSpin_Timeout = 0;
    wheel.Initialize(1);
    wheel.Spin({}, {}, RouletteDirection::Default);
    // Runs outside the timed loop, so that work done just once in the first frame does not count.
    runFrame();
    for (auto _ : state) runFrame();
    scene.Destroy();
    runFrame();
}
BENCHMARK(SpinningWheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
