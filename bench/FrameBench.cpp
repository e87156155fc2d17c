// Whole frames on the software renderer. The game's should cost at most twice those of the bare loop.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "DrawnGame.h"
#include "engine/render/Sprite.h"
#include "game/Klondike/KlondikeEnums.h"
#include "game/table/GameController.h"
#include "support/Journeys.h"

namespace {

using namespace engine;

constexpr int kWidth = 1080, kHeight = 1920;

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

/// The deal animation, over and over: input, logic, layout and drawing. Loading the scene is left out.
void BusyTable(benchmark::State& state) {
    bench::Report(state, [] {
        bench::DrawnGame game({kWidth, kHeight});
        game.Counts = game::GameController::RunningAnimation;
        test::StartAtTable(game);
        while (game.FrameSeconds.size() < 500) {
            Scenes::Load("Game");
            test::ArriveAtTable(game);
        }
        return game.MeanFrame();
    });
}
BENCHMARK(BusyTable)->Name("Frame/BusyTable")->Apply(bench::WholeGame);

/// A background, 52 cards and 52 shadows at the game's sizes, with nothing but SDL.
void BareSdl(benchmark::State& state) {
    constexpr int kCardWidth = 142, kCardHeight = 199, kRim = 11;
    app::LoadContent();
    const bench::SoftwareScreen screen({kWidth, kHeight});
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
