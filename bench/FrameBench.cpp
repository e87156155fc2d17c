// Whole frames on the software renderer. The game's should cost at most twice those of the bare loop.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/Klondike/KlondikeEnums.h"
#include "game/table/GameController.h"

namespace {

using namespace engine;

constexpr int kWidth = 1080, kHeight = 1920;

struct SoftwareScreen {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Target{
        SDL_CreateSoftwareRenderer(Surface.get()), SDL_DestroyRenderer};
};

/// The texture lives as long as `target`.
SDL_Texture* Upload(SDL_Renderer* target, const std::string& art, int width, int height,
                    SDL_BlendMode blend) {
    const Bitmap bitmap = Sprite::Load(art).Rasterize(width, height);
    SDL_Texture* texture =
        SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, bitmap.Pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

/// Answers what is asked before the deal, and runs to its first frame.
void ReachTheDeal(app::Driver& game) {
    game.WaitUntil([&] {
        for (const char* button : {"YesButton", "StartGame", "GotIt", "Play"}) {
            if (game.CanTap(button)) game.Tap(button);
        }
        return game::GameController::RunningAnimation();
    });
}

/// The deal animation, over and over: input, logic, layout and drawing. Loading the scene is left out.
void BusyTable(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("klondike-frames-" + std::to_string(::getpid()));
    const SoftwareScreen screen;
    {
        app::Driver game;
        game.Options.DataDir = folder;
        game.Options.Locale = "en_US";
        game.Options.Size = {kWidth, kHeight};
        game.Boot();
        ReachTheDeal(game);

        Renderer renderer(screen.Target.get());
        platform::Shell& shell = game.Desktop().Shell;
        const auto draw = [&] {
            renderer.DrawScenes(/*force=*/true, [&](DrawList& list) { shell.Overlays.Draw(list); });
            SDL_RenderFlush(screen.Target.get());
        };
        draw();
        for (auto _ : state) {
            shell.Step(app::Driver::kFrame, draw);
            if (game::GameController::RunningAnimation()) continue;
            state.PauseTiming();
            Scenes::Load("Game");
            ReachTheDeal(game);
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(folder);
}
// A fixed count, because the game boots only once in a process.
BENCHMARK(BusyTable)->Name("Frame/BusyTable")->Unit(benchmark::kMillisecond)->Iterations(500);

/// A background, 52 cards and 52 shadows at the game's sizes, with nothing but SDL.
void BareSdl(benchmark::State& state) {
    constexpr int kCardWidth = 142, kCardHeight = 199, kRim = 11;
    app::LoadContent();
    const SoftwareScreen screen;
    SDL_Renderer* target = screen.Target.get();
    SDL_Texture* background = Upload(target, "cards/back", kWidth, kHeight, SDL_BLENDMODE_NONE);
    SDL_Texture* face = Upload(target, "cards/hearts_12", kCardWidth, kCardHeight, SDL_BLENDMODE_BLEND);
    SDL_Texture* shadow =
        Upload(target, "cards/shadow", kCardWidth + 2 * kRim, kCardHeight + 2 * kRim, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderCopy(target, background, nullptr, nullptr);
        for (int index = 0; index < game::kCardsInDeck; ++index) {
            const SDL_Rect card{12 + index % 7 * 152, 370 + index / 7 * 58, kCardWidth, kCardHeight};
            const SDL_Rect rim{card.x - kRim, card.y - kRim, card.w + 2 * kRim, card.h + 2 * kRim};
            SDL_RenderCopy(target, shadow, nullptr, &rim);
            SDL_RenderCopy(target, face, nullptr, &card);
        }
        SDL_RenderFlush(target);
    }
}
BENCHMARK(BareSdl)->Name("Frame/BareSdl")->Unit(benchmark::kMillisecond);

}  // namespace
