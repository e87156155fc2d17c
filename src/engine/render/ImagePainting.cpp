#include "engine/render/ImagePainting.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/PixmanImages.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Triangles.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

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

/// Weights of the filter count this much for a whole pixel.
constexpr int kWeightBits = 7;
constexpr int kWhole = 1 << kWeightBits;
/// Positions on the image count 65536 to a pixel.
constexpr int kFixedBits = 16;

/// One pixel of a turned image blended over `to`. `top` and `bottom` each lead to two neighbouring pixels of
/// the image; `fx` and `fy` are the shares of the second ones, out of `kWhole`; `alpha` counts 256 for
/// opaque.
#if defined(__SSE2__)
/// The filtered colour of one place, in the four lowest 32-bit lanes: `both` holds the two pixels of its
/// upper row and then the two of its lower row.
inline __m128i Filtered(__m128i both, int fx, int fy) {
    const __m128i zero = _mm_setzero_si128();
    // Each channel of a pixel beside the same channel of its right neighbour, then weighed across.
    const __m128i upper = _mm_unpacklo_epi8(both, zero), lower = _mm_unpackhi_epi8(both, zero);
    const __m128i across = _mm_set1_epi32((fx << 16) | (kWhole - fx));
    const __m128i upperRow = _mm_madd_epi16(_mm_unpacklo_epi16(upper, _mm_srli_si128(upper, 8)), across);
    const __m128i lowerRow = _mm_madd_epi16(_mm_unpacklo_epi16(lower, _mm_srli_si128(lower, 8)), across);
    const __m128i rows = _mm_packs_epi32(upperRow, lowerRow);
    const __m128i down = _mm_set1_epi32((fy << 16) | (kWhole - fy));
    const __m128i mixed = _mm_madd_epi16(_mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8)), down);
    return _mm_srli_epi32(_mm_add_epi32(mixed, _mm_set1_epi32(1 << (2 * kWeightBits - 1))), 2 * kWeightBits);
}

inline __m128i Rows(const std::uint32_t* top, const std::uint32_t* bottom) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)));
}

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
/// opaque.
inline void BlendSample(const std::uint32_t* top, const std::uint32_t* bottom, int fx, int fy, int alpha,
                        std::uint32_t* to) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i both = Rows(top, bottom);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(both, zero)) == 0xFFFF) return;
    const __m128i source = Faded(_mm_packs_epi32(Filtered(both, fx, fy), zero), alpha);
    const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(*to)), zero);
    *to = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(Over(source, under), zero)));
}

/// The same for four pixels side by side, of which all read within `pixels`, an image `width` wide, both
/// below 2^15. `u` and `v` hold their places on the image, in 32-bit lanes.
inline void BlendFour(const std::uint32_t* pixels, int width, __m128i u, __m128i v, int alpha,
                      std::uint32_t* to) {
    // The column in the lower half of each lane and the line in the upper, each below 2^15: one
    // multiply-add finds where the upper left pixel that each reads lies.
    const __m128i places =
        _mm_or_si128(_mm_srli_epi32(u, kFixedBits), _mm_and_si128(v, _mm_set1_epi32(-65536)));
    alignas(16) std::int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index),
                    _mm_madd_epi16(places, _mm_set1_epi32(width << 16 | 1)));
    const std::uint32_t* const at[4] = {pixels + index[0], pixels + index[1], pixels + index[2],
                                        pixels + index[3]};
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

}  // namespace

void PaintTurned(const Raster& image, const Affine& placement, float alpha, const PixelBox& wanted,
                 RasterView target) {
    const PixelBox part = wanted.Intersection({0, 0, target.Width, target.Height});
    const int width = image.Width, height = image.Height;
    const int opacity = int(std::lround(Clamp01(alpha) * 256));
    if (width == 0 || height == 0 || opacity == 0 || part.Empty()) return;
    const Affine back = placement.Inverse();
    const glm::dvec2 along(back.xAxis);
    const std::uint32_t* pixels = image.Pixels.data();
    constexpr double kOne = 1 << kFixedBits;
    const auto fixed = [&](double value) { return int(std::clamp(value * kOne, -2e9, 2e9)); };
    const int stepU = fixed(along.x), stepV = fixed(along.y);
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
    /// Where a row begins to read the image, and the run of it whose four pixels read all lie on the image.
    struct RowStart {
        int first = 0, last = 0, u = 0, v = 0, inFirst = 0, inLast = 0;
    };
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
#if defined(__SSE2__)
        __m128i us = _mm_add_epi32(_mm_set1_epi32(u), _mm_setr_epi32(0, stepU, 2 * stepU, 3 * stepU));
        __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), _mm_setr_epi32(0, stepV, 2 * stepV, 3 * stepV));
        const __m128i stepUs = _mm_set1_epi32(4 * stepU), stepVs = _mm_set1_epi32(4 * stepV);
#endif
        for (; small && x + 4 <= to; x += 4) {
#if defined(__SSE2__)
            BlendFour(pixels, width, us, vs, opacity, row + x);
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
    // In tiles, whose pixels read a patch of the image that stays in the nearest cache.
    constexpr int kTileRows = 16, kTileColumns = 64;
    RowStart starts[kTileRows];
    for (int band = part.top; band < part.bottom; band += kTileRows) {
        const int rows = std::min(kTileRows, part.bottom - band);
        int from = part.right, to = part.left;
        for (int row = 0; row < rows; ++row) {
            // Only where some of the four pixels read lie on the image.
            RowStart& start = starts[row] = {part.left, part.right};
            const glm::dvec2 left =
                glm::dvec2(back * Vec2(float(part.left) + 0.5f, float(band + row) + 0.5f)) - 0.5;
            Narrow(left.x, along.x, -1.0, double(width), part.left, start.first, start.last);
            Narrow(left.y, along.y, -1.0, double(height), part.left, start.first, start.last);
            if (start.first >= start.last) continue;
            from = std::min(from, start.first);
            to = std::max(to, start.last);
            // The place on the image whose pixels' centres are read, for the centre of the first pixel.
            const glm::dvec2 place =
                glm::dvec2(back * Vec2(float(start.first) + 0.5f, float(band + row) + 0.5f)) - 0.5;
            start.u = fixed(place.x);
            start.v = fixed(place.y);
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

void PaintImage(const PaintStep& step, const PixelBox& part, RasterView target, bool translucent) {
    Raster& raster = step.Image->Pixels;
    if (!step.IsUpright() && step.Tint.WithAlpha(1) == Color{}) {
        return PaintTurned(raster, step.Placement, step.Tint.a, part, target);
    }
    const PixmanImage canvas = Wrap(target.Pixels.data(), target.Width, target.Height, !translucent);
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
    pixman_image_set_component_alpha(tint.get(), true);
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), tint.get(), tinted.get(), x, y, 0, 0, 0, 0,
                             part.Width(), part.Height());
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
