// Laying a turned picture as the spinning wheel lays its disc: an opaque disc on a transparent square, turned
// a little further in every frame over an opaque window of 540 by 960.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/ImagePainting.h"

namespace bench {
namespace {

constexpr int kPicture = 570, kRadius = 207, kWidth = 540, kHeight = 960;

/// Slices of two colours, as the wheel's, with a soft edge one pixel wide; premultiplied.
engine::Raster Disc() {
    engine::Raster disc(kPicture, kPicture);
    const float middle = kPicture / 2.0f;
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            const float dx = float(x) + 0.5f - middle, dy = float(y) + 0.5f - middle;
            const float cover = std::clamp(float(kRadius) - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            const bool even = int(std::floor((std::atan2(dy, dx) + 3.1416f) * 12 / 6.2832f)) % 2 == 0;
            const std::uint32_t colour = even ? 0x1F6CB8 : 0x173F7C;
            const auto channel = [&](int shift) {
                return std::uint32_t(float(colour >> shift & 255) * cover);
            };
            disc.Pixels[std::size_t(y) * kPicture + x] =
                std::uint32_t(255 * cover) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
    return disc;
}

/// `wide` says whether the processor's widest sampler may be used; `cold`, whether the caches are filled
/// with other work between frames, as a game's frame does. Counts the nanoseconds a pixel of the box that
/// the disc is laid in.
void Turned(benchmark::State& state, bool wide, bool cold) {
    std::vector<std::uint32_t> other(std::size_t{8} << 20);
    const engine::Raster disc = Disc();
    engine::Raster window(kWidth, kHeight);
    std::ranges::fill(window.Pixels, 0xFF204A30);
    const engine::Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    const engine::PixelBox box{int(centre.x) - kRadius - 2, int(centre.y) - kRadius - 2,
                               int(centre.x) + kRadius + 2, int(centre.y) + kRadius + 2};
    const engine::Roundness round = engine::RoundnessOf(disc);
    engine::ReadTurnedWide(wide);
    float degrees = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            for (std::uint32_t& pixel : other) ++pixel;
            benchmark::DoNotOptimize(other.data());
            state.ResumeTiming();
        }
        const engine::Affine placement = engine::Affine::From(centre, degrees += 1.7f, engine::Vec2(1)) *
                                         engine::Affine{.origin = engine::Vec2(-kPicture / 2.0f)};
        engine::PaintTurned(disc, placement, 1, box, window, &round);
        benchmark::DoNotOptimize(window.Pixels.data());
        benchmark::ClobberMemory();
    }
    engine::ReadTurnedWide(true);
    // Per second of a nanosecond's pixels, inverted: nanoseconds a pixel.
    state.counters["ns_a_pixel"] =
        benchmark::Counter(double(state.iterations()) * double(box.Area()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(Turned, Wide, true, false)->Name("Paint/TurnedDisc")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Turned, Narrow, false, false)
    ->Name("Paint/TurnedDiscNarrow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Turned, Cold, true, true)->Name("Paint/TurnedDiscCold")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
