#include "engine/render/ImagePainting.h"

#include <pixman.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Workers.h"
#include "engine/render/PixmanImages.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenditionMemo.h"
#include "engine/render/Triangles.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor can, chosen when the game runs.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KLONDIKE_WIDE_SAMPLER 1
#include <immintrin.h>
#endif

namespace engine {

namespace {

/// A turned picture is shared with the workers from so many pixels on, a helper for each so many, and with
/// no more helpers than these: each costs the frame a wake-up, and more would only wait for memory.
constexpr std::int64_t kLeastSharedTurnedPixels = 16 * 1024;
constexpr int kMostTurnedHelpers = 2;

/// Pixels of scratch for tinting that a thread keeps between pictures.
constexpr std::size_t kMostKeptScratch = 256 * 256;

/// Makes `image` read as if placed by `step` and seen from `corner` of the target.
void Resample(pixman_image_t* image, const PaintStep& step, Vec2 corner) {
    const Affine back = step.Placement.Inverse() * Affine{.origin = corner};
    const auto fixed = [](float value) {
        return pixman_fixed_t(std::clamp(value, -3e4f, 3e4f) * pixman_fixed_1);
    };
    const pixman_transform_t transform{{{fixed(back.xAxis.x), fixed(back.yAxis.x), fixed(back.origin.x)},
                                        {fixed(back.xAxis.y), fixed(back.yAxis.y), fixed(back.origin.y)},
                                        {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
}

/// Writes `width` by `height` pixels of `image` from its pixel (x, y), each channel times that of the
/// premultiplied `tint`, to `to`: what pixman's general way gives for the image through the tint as a mask of
/// components, rounded alike, at a fraction of the cost. What lies outside the image is transparent.
void TintInto(const Raster& image, int x, int y, std::uint32_t tint, int width, int height,
              std::uint32_t* to) {
    // Byte by byte, in the order in which a pixel's channels lie in memory.
    std::array<std::uint8_t, 4> by{};
    std::memcpy(by.data(), &tint, by.size());
    const int first = std::clamp(-x, 0, width), last = std::clamp(image.Width - x, first, width);
    for (int row = 0; row < height; ++row, to += width) {
        const int from = y + row;
        if (from < 0 || from >= image.Height || first == last) {
            std::fill(to, to + width, 0u);
            continue;
        }
        std::fill(to, to + first, 0u);
        std::fill(to + last, to + width, 0u);
        const auto* source = reinterpret_cast<const std::uint8_t*>(
            image.Pixels.data() + std::size_t(from) * std::size_t(image.Width) + std::size_t(x + first));
        auto* target = reinterpret_cast<std::uint8_t*>(to + first);
        const std::size_t bytes = std::size_t(last - first) * 4;
        std::size_t at = 0;
#ifdef __SSE2__
        // Four pixels at a time, each channel widened to 16 bits for its product.
        const __m128i factors = _mm_setr_epi16(std::int16_t(by[0]), std::int16_t(by[1]), std::int16_t(by[2]),
                                               std::int16_t(by[3]), std::int16_t(by[0]), std::int16_t(by[1]),
                                               std::int16_t(by[2]), std::int16_t(by[3]));
        const __m128i half = _mm_set1_epi16(0x80), zero = _mm_setzero_si128();
        const auto times = [&](__m128i channels) {
            const __m128i wide = _mm_add_epi16(_mm_mullo_epi16(channels, factors), half);
            return _mm_srli_epi16(_mm_add_epi16(wide, _mm_srli_epi16(wide, 8)), 8);
        };
        for (; at + 16 <= bytes; at += 16) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
            const __m128i low = times(_mm_unpacklo_epi8(four, zero)),
                          high = times(_mm_unpackhi_epi8(four, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at), _mm_packus_epi16(low, high));
        }
#endif
        for (; at < bytes; ++at) {
            const std::uint32_t wide = std::uint32_t(source[at]) * by[at % 4] + 0x80;
            target[at] = std::uint8_t((wide + (wide >> 8)) >> 8);
        }
    }
}

/// Weights of the filter count this much for a whole pixel.
constexpr int kWeightBits = 7;
constexpr int kWhole = 1 << kWeightBits;
/// Positions on the image count 65536 to a pixel.
constexpr int kFixedBits = 16;
/// A turned image is laid in tiles, whose pixels read a patch of it that stays in the nearest cache: the
/// rows of a band of tiles, a tile after another.
constexpr int kTileRows = 16, kTileColumns = 64;

/// One pixel of a turned image blended over `to`. `top` and `bottom` each lead to two neighbouring pixels of
/// the image; `fx` and `fy` are the shares of the second ones, out of `kWhole`; `alpha` counts 256 for
/// opaque.
#if defined(__SSE2__)
/// Lays `source`, premultiplied pixels in 16-bit channels, over the pixels of `under`, likewise.
inline __m128i Over(__m128i source, __m128i under) {
    const __m128i sourceAlpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // under * (255 - alpha) / 255, rounded.
    __m128i kept = _mm_add_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(_mm_set1_epi16(255), sourceAlpha)),
                                 _mm_set1_epi16(128));
    kept = _mm_srli_epi16(_mm_add_epi16(kept, _mm_srli_epi16(kept, 8)), 8);
    return _mm_add_epi16(source, kept);
}

inline __m128i Faded(__m128i source, int alpha) {
    if (alpha >= 256) return source;
    return _mm_srli_epi16(_mm_mullo_epi16(source, _mm_set1_epi16(std::int16_t(alpha))), 8);
}

/// One pixel of a turned image blended over `to`. `top` and `bottom` each lead to two neighbouring pixels of
/// the image; `fx` and `fy` are the shares of the second ones, out of `kWhole`; `alpha` counts 256 for
/// opaque. Filtered step for step as `BlendFour` filters, so that a pixel comes out the same either way.
inline void BlendSample(const std::uint32_t* top, const std::uint32_t* bottom, int fx, int fy, int alpha,
                        std::uint32_t* to) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top));
    const __m128i lower = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(upper, lower), zero)) == 0xFFFF) return;
    // Down first, in 16-bit lanes, the left pixel in the lower half and the right one in the upper.
    const __m128i upperWide = _mm_unpacklo_epi8(upper, zero), lowerWide = _mm_unpacklo_epi8(lower, zero);
    const __m128i down =
        _mm_add_epi16(_mm_slli_epi16(upperWide, kWeightBits),
                      _mm_mullo_epi16(_mm_sub_epi16(lowerWide, upperWide), _mm_set1_epi16(std::int16_t(fy))));
    // Then across, at half that scale: left / 2 + (right - left) * fx / 2^8.
    const __m128i right = _mm_srli_si128(down, 8);
    const __m128i half = _mm_add_epi16(
        _mm_srli_epi16(down, 1),
        _mm_mulhi_epi16(_mm_sub_epi16(right, down), _mm_set1_epi16(std::int16_t(fx << (15 - kWeightBits)))));
    const __m128i filtered =
        _mm_srli_epi16(_mm_add_epi16(half, _mm_set1_epi16(1 << (kWeightBits - 2))), kWeightBits - 1);
    const __m128i source = Faded(_mm_unpacklo_epi64(filtered, zero), alpha);
    const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(*to)), zero);
    *to = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(Over(source, under), zero)));
}

/// The same for four pixels side by side, of which all read within `pixels`, an image `width` wide, both
/// below 2^15. `u` and `v` hold their places on the image, in 32-bit lanes.
inline void BlendFour(const std::uint32_t* pixels, int width, __m128i u, __m128i v, int alpha,
                      std::uint32_t* to, std::ptrdiff_t ahead = 0) {
    // The column in the lower half of each lane and the line in the upper, each below 2^15: one
    // multiply-add finds where the upper left pixel that each reads lies.
    const __m128i places =
        _mm_or_si128(_mm_srli_epi32(u, kFixedBits), _mm_and_si128(v, _mm_set1_epi32(-65536)));
    alignas(16) std::int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index),
                    _mm_madd_epi16(places, _mm_set1_epi32(width << 16 | 1)));
    const std::uint32_t* const at[4] = {pixels + index[0], pixels + index[1], pixels + index[2],
                                        pixels + index[3]};
    if (ahead != 0) {
        // As `BlendEight` does, of which this is the narrower way.
        _mm_prefetch(reinterpret_cast<const char*>(std::uintptr_t(at[0]) + std::uintptr_t(ahead)),
                     _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(std::uintptr_t(at[2]) + std::uintptr_t(ahead)),
                     _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(std::uintptr_t(to) + 4 * kTileColumns), _MM_HINT_T0);
    }
    const auto pairs = [](const std::uint32_t* one, const std::uint32_t* other) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(one)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(other)));
    };
    const __m128i top01 = pairs(at[0], at[1]), top23 = pairs(at[2], at[3]);
    const __m128i bottom01 = pairs(at[0] + width, at[1] + width),
                  bottom23 = pairs(at[2] + width, at[3] + width);
    const __m128i zero = _mm_setzero_si128();
    const __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF) return;

    constexpr int kShift = kFixedBits - kWeightBits;
    const __m128i share = _mm_set1_epi32(kWhole - 1);
    const __m128i fx = _mm_and_si128(_mm_srli_epi32(u, kShift), share);
    const __m128i fy = _mm_and_si128(_mm_srli_epi32(v, kShift), share);
    // Each pixel's share of its lower row in both halves of its lane; its share of the right pixels, out of
    // 2^15, in both halves of its lane.
    const __m128i down = _mm_or_si128(fy, _mm_slli_epi32(fy, 16));
    const __m128i right = _mm_slli_epi32(fx, 15 - kWeightBits);
    const __m128i across = _mm_or_si128(right, _mm_slli_epi32(right, 16));
    // Down first, in 16-bit lanes: top * kWhole + (bottom - top) * fy is below 2^15, so the wrapping
    // product still comes out right.
    const auto down16 = [&](__m128i top, __m128i bottom, __m128i share) {
        return _mm_add_epi16(_mm_slli_epi16(top, kWeightBits),
                             _mm_mullo_epi16(_mm_sub_epi16(bottom, top), share));
    };
    // Then across, two pixels at a time and at half that scale: left / 2 + (right - left) * fx / 2^8.
    const auto across16 = [&](__m128i one, __m128i other, __m128i share) {
        const __m128i left = _mm_unpacklo_epi64(one, other), rightSides = _mm_unpackhi_epi64(one, other);
        const __m128i half =
            _mm_add_epi16(_mm_srli_epi16(left, 1), _mm_mulhi_epi16(_mm_sub_epi16(rightSides, left), share));
        return _mm_srli_epi16(_mm_add_epi16(half, _mm_set1_epi16(1 << (kWeightBits - 2))), kWeightBits - 1);
    };
    const __m128i first = down16(_mm_unpacklo_epi8(top01, zero), _mm_unpacklo_epi8(bottom01, zero),
                                 _mm_shuffle_epi32(down, 0x00));
    const __m128i second = down16(_mm_unpackhi_epi8(top01, zero), _mm_unpackhi_epi8(bottom01, zero),
                                  _mm_shuffle_epi32(down, 0x55));
    const __m128i third = down16(_mm_unpacklo_epi8(top23, zero), _mm_unpacklo_epi8(bottom23, zero),
                                 _mm_shuffle_epi32(down, 0xAA));
    const __m128i fourth = down16(_mm_unpackhi_epi8(top23, zero), _mm_unpackhi_epi8(bottom23, zero),
                                  _mm_shuffle_epi32(down, 0xFF));
    const __m128i source01 = Faded(across16(first, second, _mm_unpacklo_epi32(across, across)), alpha);
    const __m128i source23 = Faded(across16(third, fourth, _mm_unpackhi_epi32(across, across)), alpha);
    const __m128i result = _mm_packus_epi16(source01, source23);
    // Where all are opaque, what lies under them does not matter.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(result, _mm_set1_epi32(-1))) & 0x8888) == 0x8888) {
        return _mm_storeu_si128(reinterpret_cast<__m128i*>(to), result);
    }
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_packus_epi16(Over(source01, _mm_unpacklo_epi8(under, zero)),
                                      Over(source23, _mm_unpackhi_epi8(under, zero))));
}
#if defined(KLONDIKE_WIDE_SAMPLER)
/// The same as `BlendFour` for eight pixels side by side, in the two halves of 256-bit registers: each half
/// finds for four pixels the same sums that `BlendFour` finds, exactly, so the two give the same pixels. Down
/// it multiplies and adds bytes side by side, which needs fewer steps than widening them first.
[[gnu::target("avx2")]] inline __m256i OverEight(__m256i source, __m256i under) {
    const __m256i sourceAlpha = _mm256_shufflehi_epi16(
        _mm256_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m256i kept =
        _mm256_add_epi16(_mm256_mullo_epi16(under, _mm256_sub_epi16(_mm256_set1_epi16(255), sourceAlpha)),
                         _mm256_set1_epi16(128));
    kept = _mm256_srli_epi16(_mm256_add_epi16(kept, _mm256_srli_epi16(kept, 8)), 8);
    return _mm256_add_epi16(source, kept);
}

[[gnu::target("avx2")]] inline __m256i FadedEight(__m256i source, int alpha) {
    if (alpha >= 256) return source;
    return _mm256_srli_epi16(_mm256_mullo_epi16(source, _mm256_set1_epi16(std::int16_t(alpha))), 8);
}

/// The two pixels at `top` in the lower half and the two at `other` in the upper, each byte beside the byte
/// of the pixel under it, `width` further on.
[[gnu::target("avx2")]] inline __m256i Columns(const std::uint32_t* top, const std::uint32_t* other,
                                               int width) {
    const auto pair = [](const std::uint32_t* at) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    };
    const __m256i upper = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(top)), pair(other), 1);
    const __m256i lower =
        _mm256_inserti128_si256(_mm256_castsi128_si256(pair(top + width)), pair(other + width), 1);
    return _mm256_unpacklo_epi8(upper, lower);
}

/// Down, negated, for the `k`-th pixel of each half: each byte and the one under it, with the pair of weights
/// in the `k`-th 32-bit lane of `weights`, multiplied and added.
template <int k>
[[gnu::target("avx2")]] inline __m256i DownEight(__m256i columns, __m256i weights) {
    const __m256i spread = _mm256_set1_epi32((4 * k + 1) << 24 | 4 * k << 16 | (4 * k + 1) << 8 | 4 * k);
    return _mm256_maddubs_epi16(columns, _mm256_shuffle_epi8(weights, spread));
}

/// Across, as `BlendFour` goes across, from what was found down for two pixels in each half of `one` and
/// `other`, negated.
[[gnu::target("avx2")]] inline __m256i AcrossEight(__m256i one, __m256i other, __m256i share) {
    const __m256i left = _mm256_unpacklo_epi64(one, other), right = _mm256_unpackhi_epi64(one, other);
    // left / 2 + (right - left) * fx / 2^8, of the values as they are.
    const __m256i half =
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_sub_epi16(_mm256_setzero_si256(), left), 1),
                         _mm256_mulhi_epi16(_mm256_sub_epi16(left, right), share));
    return _mm256_srli_epi16(_mm256_add_epi16(half, _mm256_set1_epi16(1 << (kWeightBits - 2))),
                             kWeightBits - 1);
}

/// What eight pixels side by side read of the image: pixel k in the lower half of the k-th, and pixel k + 4
/// in its upper half.
struct EightRead {
    __m256i First, Second, Third, Fourth;
};

/// Reads what the eight pixels from `to` on read, placed on the image at `u` and `v`.
[[gnu::target("avx2")]] inline EightRead ReadEight(const std::uint32_t* pixels, int width, __m256i u,
                                                   __m256i v, const std::uint32_t* to, std::ptrdiff_t ahead) {
    const __m256i places =
        _mm256_or_si256(_mm256_srli_epi32(u, kFixedBits), _mm256_and_si256(v, _mm256_set1_epi32(-65536)));
    alignas(32) std::int32_t index[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(index),
                       _mm256_madd_epi16(places, _mm256_set1_epi32(width << 16 | 1)));
    const std::uint32_t* const at[8] = {pixels + index[0], pixels + index[1], pixels + index[2],
                                        pixels + index[3], pixels + index[4], pixels + index[5],
                                        pixels + index[6], pixels + index[7]};
    // Asks ahead for what the pixels below in the next band of tiles read, and for the target where the
    // row goes on in the next tile: the image is read across its rows, and nothing guesses that on its own.
    const auto later = [&](const std::uint32_t* place) {
        return reinterpret_cast<const char*>(std::uintptr_t(place) + std::uintptr_t(ahead));
    };
    _mm_prefetch(later(at[0]), _MM_HINT_T0);
    _mm_prefetch(later(at[4]), _MM_HINT_T0);
    _mm_prefetch(later(at[2]), _MM_HINT_T0);
    _mm_prefetch(later(at[6]), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(std::uintptr_t(to) + 4 * kTileColumns), _MM_HINT_T0);
    return {Columns(at[0], at[4], width), Columns(at[1], at[5], width), Columns(at[2], at[6], width),
            Columns(at[3], at[7], width)};
}

/// Blends eight pixels from `to` on, of which `read` holds what they read, at `u` and `v` on the image.
[[gnu::target("avx2")]] inline void BlendEight(const EightRead& read, __m256i u, __m256i v, int alpha,
                                               std::uint32_t* to) {
    const auto& [first, second, third, fourth] = read;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i any = _mm256_or_si256(_mm256_or_si256(first, second), _mm256_or_si256(third, fourth));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(any, zero)) == -1) return;

    constexpr int kShift = kFixedBits - kWeightBits;
    const __m256i share = _mm256_set1_epi32(kWhole - 1);
    const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(u, kShift), share);
    const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(v, kShift), share);
    // Down first, negated, as one multiply-add of each byte and the one under it: top * (fy - kWhole) +
    // bottom * -fy, which a signed byte holds for both. In 16-bit lanes, each pixel's pair of weights.
    const __m256i weights = _mm256_or_si256(
        _mm256_add_epi32(fy, _mm256_set1_epi32(kWhole)),
        _mm256_and_si256(_mm256_slli_epi32(_mm256_sub_epi32(zero, fy), 8), _mm256_set1_epi32(0xFF00)));
    const __m256i right = _mm256_slli_epi32(fx, 15 - kWeightBits);
    const __m256i across = _mm256_or_si256(right, _mm256_slli_epi32(right, 16));
    const __m256i source01 =
        FadedEight(AcrossEight(DownEight<0>(first, weights), DownEight<1>(second, weights),
                               _mm256_unpacklo_epi32(across, across)),
                   alpha);
    const __m256i source23 =
        FadedEight(AcrossEight(DownEight<2>(third, weights), DownEight<3>(fourth, weights),
                               _mm256_unpackhi_epi32(across, across)),
                   alpha);
    const __m256i result = _mm256_packus_epi16(source01, source23);
    if ((unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(result, _mm256_set1_epi32(-1)))) & 0x88888888u) ==
        0x88888888u) {
        return _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), result);
    }
    const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_packus_epi16(OverEight(source01, _mm256_unpacklo_epi8(under, zero)),
                                            OverEight(source23, _mm256_unpackhi_epi8(under, zero))));
}

/// Lays `count` runs of eight pixels from `to` on, the first of which reads the image at (`u`, `v`).
[[gnu::target("avx2")]] void BlendRunsOfEight(const std::uint32_t* pixels, int width, int u, int v, int stepU,
                                              int stepV, int count, int alpha, std::uint32_t* to,
                                              std::ptrdiff_t ahead) {
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(stepU)));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(stepV)));
    const __m256i stepUs = _mm256_set1_epi32(8 * stepU), stepVs = _mm256_set1_epi32(8 * stepV);
    if (count <= 0) return;
    // Each run is read while the one before it is blended, so that neither waits for the other.
    EightRead next = ReadEight(pixels, width, us, vs, to, ahead);
    for (int run = 0; run < count; ++run, to += 8) {
        const EightRead read = next;
        const __m256i u = us, v = vs;
        us = _mm256_add_epi32(us, stepUs);
        vs = _mm256_add_epi32(vs, stepVs);
        if (run + 1 < count) next = ReadEight(pixels, width, us, vs, to + 8, ahead);
        BlendEight(read, u, v, alpha, to);
    }
}

#endif

/// Whether the widest sampler that the processor has may be used.
std::atomic<bool> wideAllowed{true};

bool ReadsWide() {
#if defined(KLONDIKE_WIDE_SAMPLER)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wideAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}
#else
inline void BlendSample(const std::uint32_t* top, const std::uint32_t* bottom, int fx, int fy, int alpha,
                        std::uint32_t* to) {
    if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) return;
    std::uint32_t result = 0;
    int sourceAlpha = 0;
    int channels[4];
    for (int shift = 0; shift < 32; shift += 8) {
        const auto at = [&](std::uint32_t pixel) { return int(pixel >> shift & 255); };
        const int left = (at(top[0]) * (kWhole - fy) + at(bottom[0]) * fy + kWhole / 2) >> kWeightBits;
        const int right = (at(top[1]) * (kWhole - fy) + at(bottom[1]) * fy + kWhole / 2) >> kWeightBits;
        int value = (left * (kWhole - fx) + right * fx + kWhole / 2) >> kWeightBits;
        if (alpha < 256) value = value * alpha >> 8;
        channels[shift / 8] = value;
    }
    sourceAlpha = channels[3];
    for (int shift = 0; shift < 32; shift += 8) {
        int kept = int(*to >> shift & 255) * (255 - sourceAlpha) + 128;
        kept = (kept + (kept >> 8)) >> 8;
        result |= std::uint32_t(std::min(channels[shift / 8] + kept, 255)) << shift;
    }
    *to = result;
}

inline void BlendFour(const std::uint32_t* pixels, int width, const int u[4], const int v[4], int alpha,
                      std::uint32_t* to) {
    constexpr int kShift = kFixedBits - kWeightBits;
    for (int each = 0; each < 4; ++each) {
        const std::uint32_t* top =
            pixels + std::size_t(v[each] >> kFixedBits) * width + (u[each] >> kFixedBits);
        BlendSample(top, top + width, (u[each] >> kShift) & (kWhole - 1), (v[each] >> kShift) & (kWhole - 1),
                    alpha, to + each);
    }
}
#endif

/// The columns of a row from which a line `start + step * (x - from)` stays within (low, high).
void Narrow(double start, double step, double low, double high, int from, int& first, int& last) {
    if (step == 0) {
        if (!(start > low && start < high)) last = first;
        return;
    }
    double a = (low - start) / step + from, b = (high - start) / step + from;
    if (a > b) std::swap(a, b);
    first = std::max(first, int(std::clamp(std::floor(a), -1e7, 1e7)));
    last = std::min(last, int(std::clamp(std::ceil(b), -1e7, 1e7)) + 1);
}

/// Narrows the steps [from, to) to those at which `start + step * at` stays within [0, high], exactly.
void Keep(std::int64_t start, std::int64_t step, std::int64_t high, int& from, int& to) {
    const auto floorOf = [](std::int64_t over, std::int64_t under) {
        return over >= 0 ? over / under : -((under - 1 - over) / under);
    };
    std::int64_t least = 0, most = 0;
    if (step == 0) {
        if (start < 0 || start > high) to = from;
        return;
    }
    if (step > 0) {
        least = -floorOf(start, step);  // ceil(-start / step)
        most = floorOf(high - start, step);
    } else {
        least = -floorOf(high - start, -step);  // ceil((start - high) / -step)
        most = floorOf(start, -step);
    }
    from = int(std::max<std::int64_t>(from, least));
    to = int(std::min<std::int64_t>(to, most + 1));
}

double Square(double value) {
    return value * value;
}

/// The greatest multiple of `step` that is not above `value`.
int FloorTo(int value, int step) {
    const int whole = value / step * step;
    return whole > value ? whole - step : whole;
}

/// Turns, mirrors and scales alike in every direction, so that a circle stays a circle.
bool IsSimilarity(const Affine& map) {
    const glm::dvec2 x(map.xAxis), y(map.yAxis);
    const double length = glm::dot(x, x);
    return length > 0 && std::abs(glm::dot(x, y)) <= 1e-6 * length &&
           std::abs(glm::dot(y, y) - length) <= 1e-6 * length;
}

/// The roundness of the images turned lately on this thread, found once for each.
class Roundnesses {
public:
    static Roundnesses& OfThisThread() {
        thread_local Roundnesses roundnesses;
        return roundnesses;
    }

    const Roundness& Of(const std::shared_ptr<Rendition>& image) { return kept_.Of(image, RoundnessOf); }

private:
    /// So many are kept before those of images that have gone are looked for.
    static constexpr std::size_t kLeast = 64;
    RenditionMemo<Roundness> kept_{kLeast};
};

}  // namespace

void PaintTurned(const Raster& image, const Affine& placement, float alpha, const PixelBox& wanted,
                 RasterView target, const Roundness* round) {
    const PixelBox part = wanted.Intersection({0, 0, target.Width, target.Height});
    const int width = image.Width, height = image.Height;
    const int opacity = int(std::lround(Clamp01(alpha) * 256));
    if (width == 0 || height == 0 || opacity == 0 || part.Empty()) return;
    const Affine back = placement.Inverse();
    const glm::dvec2 along(back.xAxis);
    const std::uint32_t* pixels = image.Pixels.data();
    constexpr double kOne = 1 << kFixedBits;
    // Plus so many steps.
    const auto fixed = [&](double value, std::int64_t steps = 0) {
        return int(std::clamp(std::floor(value * kOne) + double(steps), -2e9, 2e9));
    };
    const int stepU = int(std::clamp(std::round(along.x * kOne), -2e9, 2e9));
    const int stepV = int(std::clamp(std::round(along.y * kOne), -2e9, 2e9));
    // Pixels whose centres lie farther from the image's middle than this read only transparency.
    double reach = 0;
    glm::dvec2 middle{};
    if (round && IsSimilarity(placement)) {
        if (round->Reach < 0) return;
        reach = (double(round->Reach) + 1.5) * glm::length(glm::dvec2(placement.xAxis)) + 1;
        middle = glm::dvec2(placement * round->Middle);
    }
    constexpr int kShift = kFixedBits - kWeightBits;
    // At the edge, what lies beyond the image is transparent.
    const auto paintEdge = [&](std::int64_t u, std::int64_t v, std::uint32_t* to) {
        const std::int64_t column = u >> kFixedBits, line = v >> kFixedBits;
        if (column < -1 || column >= width || line < -1 || line >= height) return;
        const auto texel = [&](std::int64_t px, std::int64_t py) {
            return px >= 0 && px < width && py >= 0 && py < height ? pixels[std::size_t(py) * width + px]
                                                                   : 0u;
        };
        const std::uint32_t around[4] = {texel(column, line), texel(column + 1, line),
                                         texel(column, line + 1), texel(column + 1, line + 1)};
        BlendSample(around, around + 2, int(u >> kShift) & (kWhole - 1), int(v >> kShift) & (kWhole - 1),
                    opacity, to);
    };
    // Four at a time where the image is small enough for its places to be found in 16-bit lanes.
    const bool small = width < 32768 && height < 32768;
    [[maybe_unused]] const bool wide = ReadsWide();
    /// Where a row begins to read the image, and the run of it whose four pixels read all lie on the image.
    struct RowStart {
        int first = 0, last = 0, u = 0, v = 0, inFirst = 0, inLast = 0;
    };
    // From where a pixel reads the image to where the pixel as many rows down as a tile has reads it.
    [[maybe_unused]] const std::ptrdiff_t ahead =
        4 * (std::ptrdiff_t(std::lround(kTileRows * back.yAxis.y)) * width +
             std::ptrdiff_t(std::lround(kTileRows * back.yAxis.x)));
    const auto paintRow = [&](int y, const RowStart& start, int first, int last) {
        std::uint32_t* row = target.Pixels.data() + std::size_t(y) * target.Width;
        const auto edge = [&](int x) {
            const std::int64_t steps = x - start.first;
            paintEdge(start.u + std::int64_t(stepU) * steps, start.v + std::int64_t(stepV) * steps, row + x);
        };
        const int from = std::clamp(start.inFirst, first, last), to = std::clamp(start.inLast, from, last);
        for (int x = first; x < from; ++x) edge(x);
        int u = int(start.u + std::int64_t(stepU) * (from - start.first));
        int v = int(start.v + std::int64_t(stepV) * (from - start.first));
        int x = from;
#if defined(KLONDIKE_WIDE_SAMPLER)
        if (small && wide && to - x >= 8) {
            const int runs = (to - x) / 8;
            BlendRunsOfEight(pixels, width, u, v, stepU, stepV, runs, opacity, row + x, ahead);
            x += 8 * runs;
            u += 8 * runs * stepU;
            v += 8 * runs * stepV;
        }
#endif
#if defined(__SSE2__)
        __m128i us = _mm_add_epi32(_mm_set1_epi32(u), _mm_setr_epi32(0, stepU, 2 * stepU, 3 * stepU));
        __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), _mm_setr_epi32(0, stepV, 2 * stepV, 3 * stepV));
        const __m128i stepUs = _mm_set1_epi32(4 * stepU), stepVs = _mm_set1_epi32(4 * stepV);
#endif
        for (; small && x + 4 <= to; x += 4) {
#if defined(__SSE2__)
            BlendFour(pixels, width, us, vs, opacity, row + x, ahead);
            us = _mm_add_epi32(us, stepUs);
            vs = _mm_add_epi32(vs, stepVs);
#else
            const int us[4] = {u, u + stepU, u + 2 * stepU, u + 3 * stepU};
            const int vs[4] = {v, v + stepV, v + 2 * stepV, v + 3 * stepV};
            BlendFour(pixels, width, us, vs, opacity, row + x);
#endif
            u += 4 * stepU;
            v += 4 * stepV;
        }
        for (; x < to; ++x, u += stepU, v += stepV) {
            const std::uint32_t* top = pixels + std::size_t(v >> kFixedBits) * width + (u >> kFixedBits);
            BlendSample(top, top + width, (u >> kShift) & (kWhole - 1), (v >> kShift) & (kWhole - 1), opacity,
                        row + x);
        }
        for (; x < last; ++x) edge(x);
    };
    RowStart starts[kTileRows];
    for (int band = part.top; band < part.bottom; band += kTileRows) {
        const int rows = std::min(kTileRows, part.bottom - band);
        int from = part.right, to = part.left;
        for (int row = 0; row < rows; ++row) {
            // Only where some of the four pixels read lie on the image, and within its reach.
            RowStart& start = starts[row] = {part.left, part.right};
            const int y = band + row;
            if (reach > 0) {
                const double across = reach * reach - Square(double(y) + 0.5 - middle.y);
                const double half = across > 0 ? std::sqrt(across) : 0;
                start.first = std::max(start.first, int(std::floor(middle.x - half - 0.5)));
                start.last = std::min(start.last, int(std::ceil(middle.x + half + 0.5)));
                if (across <= 0) start.last = start.first;
            }
            const glm::dvec2 left = glm::dvec2(back * Vec2(float(part.left) + 0.5f, float(y) + 0.5f)) - 0.5;
            Narrow(left.x, along.x, -1.0, double(width), part.left, start.first, start.last);
            Narrow(left.y, along.y, -1.0, double(height), part.left, start.first, start.last);
            if (start.first >= start.last) continue;
            from = std::min(from, start.first);
            to = std::max(to, start.last);
            // The place on the image whose pixels' centres are read, for the centre of the first pixel,
            // stepped from the row's own beginning, so that it does not hang on the part.
            const glm::dvec2 place = glm::dvec2(back * Vec2(0.5f, float(y) + 0.5f)) - 0.5;
            start.u = fixed(place.x, std::int64_t(stepU) * start.first);
            start.v = fixed(place.y, std::int64_t(stepV) * start.first);
            int inFirst = 0, inLast = start.last - start.first;
            Keep(start.u, stepU, (std::int64_t(width - 1) << kFixedBits) - 1, inFirst, inLast);
            Keep(start.v, stepV, (std::int64_t(height - 1) << kFixedBits) - 1, inFirst, inLast);
            if (inFirst >= inLast) inFirst = inLast = start.last - start.first;
            start.inFirst = start.first + inFirst;
            start.inLast = start.first + inLast;
        }
        for (int column = from; column < to; column += kTileColumns) {
            for (int row = 0; row < rows; ++row) {
                const int first = std::max(starts[row].first, column),
                          last = std::min(starts[row].last, column + kTileColumns);
                if (first < last) paintRow(band + row, starts[row], first, last);
            }
        }
    }
}

Roundness RoundnessOf(const Raster& image) {
    Roundness round{.Middle = Vec2(float(image.Width), float(image.Height)) / 2.0f, .Opaque = 0, .Reach = -1};
    const double middleX = double(image.Width) / 2, middleY = double(image.Height) / 2;
    // The least square distance of a pixel's centre that is not opaque, and the most of one that is not
    // transparent.
    // Beyond the edges lies transparency: the nearest centres there lie in the row or column nearest to the
    // middle, a pixel beyond the image.
    const double nearestX = image.Width % 2 ? 0 : 0.5, nearestY = image.Height % 2 ? 0 : 0.5;
    double least =
        std::min(Square(middleX + 0.5) + Square(nearestY), Square(middleY + 0.5) + Square(nearestX));
    double most = -1;
    for (int y = 0; y < image.Height; ++y) {
        const std::uint32_t* row = image.Pixels.data() + std::size_t(y) * image.Width;
        const double down = Square(double(y) + 0.5 - middleY);
        const auto distance = [&](int x) { return down + Square(double(x) + 0.5 - middleX); };
        int first = 0, last = image.Width - 1;
        while (first <= last && row[first] == 0) ++first;
        while (last >= first && row[last] == 0) --last;
        if (first > last) {
            least = std::min(least, down + (image.Width % 2 ? 0.0 : 0.25));
            continue;
        }
        most = std::max({most, distance(first), distance(last)});
        if (down >= least) continue;
        // Out from the middle both ways, to the first pixel that is not opaque.
        const int middle = std::clamp(int(middleX), 0, image.Width - 1);
        const auto opaque = [&](int x) { return row[x] >> 24 == 255; };
        int left = middle, right = middle;
        while (left >= 0 && opaque(left)) --left;
        while (right < image.Width && opaque(right)) ++right;
        if (left >= 0) least = std::min(least, distance(left));
        if (right < image.Width) least = std::min(least, distance(right));
    }
    if (most < 0) return round;
    round.Reach = float(std::sqrt(most));
    round.Opaque = float(std::sqrt(least));
    return round;
}

void PaintTurnedParts(const Raster& image, const Affine& placement, float alpha,
                      std::span<const PixelBox> parts, RasterView target, const Roundness* round) {
    std::int64_t pixels = 0;
    for (const PixelBox& part : parts)
        pixels += part.Intersection({0, 0, target.Width, target.Height}).Area();
    const int helpers = int(
        std::min<std::int64_t>({kMostTurnedHelpers, Workers::Count(), pixels / kLeastSharedTurnedPixels}));
    if (helpers <= 0 || parts.size() < 2) {
        for (const PixelBox& part : parts) PaintTurned(image, placement, alpha, part, target, round);
        return;
    }
    // What every thread reads, kept by those that come too late to find a part and then touch nothing else.
    struct Shared {
        const Raster* Image;
        Affine Placement;
        float Alpha;
        RasterView Target;
        std::optional<Roundness> Round;
        std::vector<PixelBox> Parts;
        std::atomic<std::size_t> Next{0}, Done{0};
    };
    auto shared = std::make_shared<Shared>();
    shared->Image = &image;
    shared->Placement = placement;
    shared->Alpha = alpha;
    shared->Target = target;
    if (round) shared->Round = *round;
    shared->Parts.assign(parts.begin(), parts.end());
    const auto paint = [](Shared& it) {
        std::size_t painted = 0;
        for (std::size_t at = it.Next.fetch_add(1); at < it.Parts.size();
             at = it.Next.fetch_add(1), ++painted) {
            PaintTurned(*it.Image, it.Placement, it.Alpha, it.Parts[at], it.Target,
                        it.Round ? &*it.Round : nullptr);
        }
        if (painted == 0) return;
        it.Done.fetch_add(painted, std::memory_order_release);
        it.Done.notify_all();
    };
    for (int helper = 0; helper < helpers; ++helper) Workers::Post([shared, paint] { paint(*shared); });
    paint(*shared);
    // What the helpers have begun, they finish.
    for (std::size_t done = shared->Done.load(std::memory_order_acquire); done < shared->Parts.size();
         done = shared->Done.load(std::memory_order_acquire)) {
        shared->Done.wait(done, std::memory_order_acquire);
    }
}

void PaintTurnedParts(const PaintStep& step, std::span<const PixelBox> parts, RasterView target) {
    PaintTurnedParts(step.Image->Pixels, step.Placement, step.Tint.a, parts, target,
                     &Roundnesses::OfThisThread().Of(step.Image));
}

bool IsTurnedAsItIs(const PaintStep& step) {
    return step.Image && step.Shape.Indices.empty() && !step.IsUpright() && step.Tint.WithAlpha(1) == Color{};
}

void AddTurnedCover(const PaintStep& step, const PixelBox& within, std::vector<PixelBox>& boxes, int rows) {
    if (!IsTurnedAsItIs(step) || step.Tint.a < 1 || !IsSimilarity(step.Placement)) return;
    const Roundness& round = Roundnesses::OfThisThread().Of(step.Image);
    // A pixel whose centre lies within this of the middle reads four opaque pixels of the image.
    const double radius = (double(round.Opaque) - 1.5) * glm::length(glm::dvec2(step.Placement.xAxis)) - 0.01;
    if (radius < 8) return;
    AddRoundCover(glm::dvec2(step.Placement * round.Middle), 0, radius, within, boxes, rows);
}

bool AddTurnedReach(const PaintStep& step, std::vector<PixelBox>& boxes) {
    if (!IsTurnedAsItIs(step) || !IsSimilarity(step.Placement)) return false;
    const Roundness& round = Roundnesses::OfThisThread().Of(step.Image);
    if (round.Reach < 0) return true;
    // As far as `PaintTurned` goes along a row, and a pixel beyond.
    const glm::dvec2 middle(step.Placement * round.Middle);
    const double reach = (double(round.Reach) + 1.5) * glm::length(glm::dvec2(step.Placement.xAxis)) + 2.5;
    const PixelBox& within = step.Bounds;
    const std::size_t first = boxes.size();
    std::int64_t pixels = 0;
    const int top = std::max(within.top, int(std::floor(middle.y - reach))),
              bottom = std::min(within.bottom, int(std::ceil(middle.y + reach)));
    // On whole bands of the target, as covers are, so that a cover's bands meet these.
    for (int start = FloorTo(top, kRoundBand); start < bottom; start += kRoundBand) {
        const int band = std::max(start, top), last = std::min(start + kRoundBand, bottom);
        // The row of the band nearest to the middle is the widest.
        const double nearest = std::clamp(middle.y, double(band) + 0.5, double(last) - 0.5) - middle.y;
        const double across = Square(reach) - Square(nearest);
        if (across <= 0) continue;
        const double half = std::sqrt(across);
        const PixelBox box =
            PixelBox{int(std::floor(middle.x - half)), band, int(std::ceil(middle.x + half)), last}
                .Intersection(within);
        if (!box.Empty()) boxes.push_back(box), pixels += box.Area();
    }
    // Bands cost more to join and to paint than one box: they are worth it only for what is round, like a
    // disc, whose corners they leave out.
    if (pixels * 5 > within.Area() * 4) {
        boxes.resize(first);
        boxes.push_back(within);
    }
    return true;
}

void AddRoundCover(glm::dvec2 middle, double inside, double outside, const PixelBox& within,
                   std::vector<PixelBox>& boxes, int rows) {
    // In bands, each as wide as its row farthest from the middle allows, less the widest hole of its row
    // nearest to it.
    const auto add = [&](double from, double to, int band, int last) {
        const PixelBox box =
            PixelBox{int(std::ceil(from - 0.5)), band, int(std::floor(to - 0.5)) + 1, last + 1}.Intersection(
                within);
        if (!box.Empty()) boxes.push_back(box);
    };
    const int top = int(std::ceil(middle.y - outside - 0.5)),
              bottom = int(std::floor(middle.y + outside - 0.5));
    for (int start = FloorTo(top, rows); start <= bottom; start += rows) {
        const int band = std::max(start, top), last = std::min(start + rows - 1, bottom);
        if (last < within.top || band >= within.bottom) continue;
        const double ends[] = {double(band) + 0.5 - middle.y, double(last) + 0.5 - middle.y};
        const double farthest = std::max(std::abs(ends[0]), std::abs(ends[1]));
        const double nearest =
            ends[0] <= 0 && ends[1] >= 0 ? 0 : std::min(std::abs(ends[0]), std::abs(ends[1]));
        const double across = Square(outside) - Square(farthest);
        if (across <= 0) continue;
        const double half = std::sqrt(across);
        if (nearest >= inside) {
            add(middle.x - half, middle.x + half, band, last);
            continue;
        }
        const double hole = std::sqrt(Square(inside) - Square(nearest));
        if (hole >= half) continue;
        add(middle.x - half, middle.x - hole, band, last);
        add(middle.x + hole, middle.x + half, band, last);
    }
}

std::pair<float, float> OpaqueRingOf(const Raster& image) {
    // Which square distances from the middle, in steps of kStep, hold the centre of a pixel that is not
    // opaque; beyond the image, all are transparent.
    constexpr double kStep = 16;
    const double middleX = double(image.Width) / 2, middleY = double(image.Height) / 2;
    const double nearestX = image.Width % 2 ? 0 : 0.5, nearestY = image.Height % 2 ? 0 : 0.5;
    const double beyond =
        std::min(Square(middleX + 0.5) + Square(nearestY), Square(middleY + 0.5) + Square(nearestX));
    std::vector<bool> seen(std::size_t(beyond / kStep) + 2);
    for (int y = 0; y < image.Height; ++y) {
        const std::uint32_t* row = image.Pixels.data() + std::size_t(y) * image.Width;
        const double down = Square(double(y) + 0.5 - middleY);
        for (int x = 0; x < image.Width; ++x) {
            if (row[x] >> 24 == 255) continue;
            const double distance = down + Square(double(x) + 0.5 - middleX);
            if (distance < beyond) seen[std::size_t(distance / kStep)] = true;
        }
    }
    seen.back() = true;
    // The widest run of steps that holds none.
    std::size_t best = 0, bestFirst = 0, first = 0;
    for (std::size_t at = 0; at < seen.size(); ++at) {
        if (!seen[at]) continue;
        if (at - first > best) best = at - first, bestFirst = first;
        first = at + 1;
    }
    if (best == 0) return {0, 0};
    return {float(std::sqrt(double(bestFirst) * kStep)), float(std::sqrt(double(bestFirst + best) * kStep))};
}

void ReadTurnedWide(bool allowed) {
    wideAllowed = allowed;
}

void PaintImage(const PaintStep& step, const PixelBox& part, RasterView target, bool translucent,
                const pixman_region32* within) {
    Raster& raster = step.Image->Pixels;
    if (IsTurnedAsItIs(step)) {
        return PaintTurned(raster, step.Placement, step.Tint.a, part, target,
                           &Roundnesses::OfThisThread().Of(step.Image));
    }
    const PixmanImage canvas = Wrap(target.Pixels.data(), target.Width, target.Height, !translucent);
    // Pixman finds each pixel of a clipped target as it would unclipped, so parts meet without a seam.
    if (within) pixman_image_set_clip_region32(canvas.get(), const_cast<pixman_region32_t*>(within));
    const PixmanImage image =
        Wrap(raster.Pixels.data(), raster.Width, raster.Height, step.Image->Opaque && step.IsUpright());
    Vec2 corner = step.Placement.origin;
    if (!step.IsPlainCopy()) {
        corner = step.Bounds.ToRect().Min();
        Resample(image.get(), step, corner);
        // Around a turned image lies transparency, which smooths its edges.
        if (!step.IsUpright()) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_NONE);
    }
    const int x = part.left - int(corner.x), y = part.top - int(corner.y);
    const auto blend = [&](pixman_image_t* source, int fromX, int fromY, pixman_image_t* mask) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas.get(), fromX, fromY, 0, 0, part.left,
                                 part.top, part.Width(), part.Height());
    };

    if (step.Tint == Color{}) return blend(image.get(), x, y, nullptr);
    const PixmanImage tint = Solid(step.Tint);
    if (step.Tint.WithAlpha(1) == Color{}) return blend(image.get(), x, y, tint.get());

    thread_local std::vector<std::uint32_t> scratch;
    scratch.resize(std::max(scratch.size(), std::size_t(part.Area())));
    const PixmanImage tinted = Wrap(scratch.data(), part.Width(), part.Height(), false);
    if (step.IsPlainCopy()) {
        TintInto(raster, x, y, Premultiplied(step.Tint), part.Width(), part.Height(), scratch.data());
    } else {
        pixman_image_set_component_alpha(tint.get(), true);
        pixman_image_composite32(PIXMAN_OP_SRC, image.get(), tint.get(), tinted.get(), x, y, 0, 0, 0, 0,
                                 part.Width(), part.Height());
    }
    blend(tinted.get(), 0, 0, nullptr);
    // A large pop-up's tinted panel would otherwise leave a scratch as large as the screen for good.
    if (scratch.size() > kMostKeptScratch) scratch = {};
}

void PaintSteps(const FramePlan& steps, Raster& target) {
    for (const PaintStep& step : steps) {
        if (!step.Shape.Indices.empty()) {
            PaintTriangles(step.Shape, step.Image ? &step.Image->Pixels : nullptr, step.Bounds, target, true);
        } else if (step.Image) {
            PaintImage(step, step.Bounds, target, true);
        } else {
            const PixmanImage canvas = Wrap(target.Pixels.data(), target.Width, target.Height, false);
            pixman_image_composite32(PIXMAN_OP_OVER, Solid(step.Tint).get(), nullptr, canvas.get(), 0, 0, 0,
                                     0, step.Bounds.left, step.Bounds.top, step.Bounds.Width(),
                                     step.Bounds.Height());
        }
    }
}

}  // namespace engine
