#include "engine/render/Triangles.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Two channels of a pixel are worked on at once.
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;

/// `share` of 256 from `from` towards `to`.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t even = (from & kEvenBytes) * (256 - share) + (to & kEvenBytes) * share;
    const std::uint32_t odd = (from >> 8 & kEvenBytes) * (256 - share) + (to >> 8 & kEvenBytes) * share;
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

std::uint32_t Over(std::uint32_t upper, std::uint32_t lower) {
    const std::uint32_t alpha = upper >> 24;
    return alpha == 255 ? upper : upper + Mix(lower, 0, alpha + (alpha >> 7));
}

std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    const auto channel = [&](int shift) {
        return ((a >> shift & 255) * (b >> shift & 255) + 255) >> 8 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// `u` and `v` count 256 to a pixel, from the first pixel's centre.
std::uint32_t Sample(const Raster& texture, int u, int v) {
    u = std::clamp(u, 0, (texture.Width - 1) << 8);
    v = std::clamp(v, 0, (texture.Height - 1) << 8);
    const std::uint32_t* upper = texture.Pixels.data() + (v >> 8) * texture.Width + (u >> 8);
    const std::uint32_t* lower = v & 255 ? upper + texture.Width : upper;
    const int right = u & 255 ? 1 : 0;
    return Mix(Mix(upper[0], upper[right], u & 255), Mix(lower[0], lower[right], u & 255), v & 255);
}

/// Columns of a row, from `From` up to `To`.
struct Span {
    int From = INT_MAX, To = INT_MIN;
};

/// A corner with its tint premultiplied.
struct Corner {
    Vec2 Position, Uv;
    std::uint32_t Tint;
};

/// One triangle, whose corners are sorted from top to bottom.
class Triangle {
public:
    Triangle(const Corner& top, const Corner& middle, const Corner& bottom, const Raster* texture)
        : top_(top), middle_(middle), bottom_(bottom), texture_(texture) {}

    void Paint(const PixelBox& clip, RasterView target) const {
        Walk<true>(clip, [&](int y, const Point& left, const Point& right) {
            PaintRow(left, right, clip, target.Pixels.data() + std::size_t(y) * target.Width);
        });
    }

    /// Sets `coverage` in a mask of bytes whose first one lies at the top left of `box`, for the pixels whose
    /// centres the triangle holds, by the same rule as `Paint`. Towards a corner whose tint is fainter than
    /// `tint`, of which it is a share, the coverage fades by that share as `Paint` would fade the tint.
    /// `spans` widens for each row, from the box's top, to take in the pixels set.
    void Cover(const PixelBox& box, std::uint32_t tint, std::uint8_t coverage, std::uint8_t* mask, int stride,
               std::vector<Span>& spans) const {
        const auto share = [tint](const Corner& corner) {
            if (corner.Tint == tint) return 1.f;
            return corner.Tint == 0 ? 0.f : float(corner.Tint >> 24) / float(tint >> 24);
        };
        const std::array<float, 3> weights{share(top_), share(middle_), share(bottom_)};
        Walk<false>(
            box,
            [&](int y, const Point& left, const Point& right) {
                const int from = std::max(FirstPixel(left.X), box.left),
                          to = std::min(FirstPixel(right.X), box.right);
                if (from >= to) return;
                Span& span = spans[std::size_t(y - box.top)];
                span = {std::min(span.From, from), std::max(span.To, to)};
                std::uint8_t* row = mask + std::size_t(y - box.top) * stride - box.left;
                if (left.Weight == 1 && right.Weight == 1)
                    return (void)std::memset(row + from, coverage, to - from);
                const float perPixel = 1 / std::max(right.X - left.X, 1e-6f);
                for (int x = from; x < to; ++x) {
                    const float t = (float(x) + 0.5f - left.X) * perPixel;
                    const float weight = left.Weight + (right.Weight - left.Weight) * t;
                    row[x] = std::uint8_t(float(coverage) * Clamp01(weight) + 0.5f);
                }
            },
            weights);
    }

    /// Calls `row(y, left, right)` for each row of pixels whose centre line crosses the triangle within
    /// `clip`. Without `kAll`, the points tell only their places and their weights, between the `weights` of
    /// the top, middle and bottom corners.
    template <bool kAll, class Row>
    void Walk(const PixelBox& clip, Row row, const std::array<float, 3>& weights = {}) const {
        const float left = std::min({top_.Position.x, middle_.Position.x, bottom_.Position.x});
        const float right = std::max({top_.Position.x, middle_.Position.x, bottom_.Position.x});
        if (FirstPixel(right) <= clip.left || FirstPixel(left) >= clip.right) return;
        const int end = std::min(FirstPixel(bottom_.Position.y), clip.bottom);
        for (int y = std::max(FirstPixel(top_.Position.y), clip.top); y < end; ++y) {
            const float level = float(y) + 0.5f;
            Point from = Cross<kAll>(top_, bottom_, level, weights[0], weights[2]);
            Point to = level < middle_.Position.y
                           ? Cross<kAll>(top_, middle_, level, weights[0], weights[1])
                           : Cross<kAll>(middle_, bottom_, level, weights[1], weights[2]);
            if (to.X < from.X) std::swap(from, to);
            row(y, from, to);
        }
    }

private:
    struct Point {
        float X, U = 0, V = 0;
        std::uint32_t Tint = 0;
        /// How much of the tint shows: 0 where it has gone, 1 where it is whole, and shares between.
        float Weight;
    };

    /// The first pixel whose centre is not before `position`. Rounding up by hand spares a call for each edge
    /// of each row, where the processor has no instruction for it.
    static int FirstPixel(float position) {
        const float place = position - 0.5f;
        if (!(place > -kFarthest)) return -int(kFarthest);
        if (place >= kFarthest) return int(kFarthest);
        const int whole = int(place);
        return float(whole) < place ? whole + 1 : whole;
    }
    static constexpr float kFarthest = 1e7f;

    /// Without `kAll`, the weights are those given for the two corners.
    template <bool kAll>
    static Point Cross(const Corner& upper, const Corner& lower, float level, float upperWeight,
                       float lowerWeight) {
        const float t = Clamp01((level - upper.Position.y) / (lower.Position.y - upper.Position.y));
        const auto between = [t](float from, float to) { return from + (to - from) * t; };
        if constexpr (!kAll) {
            return {.X = between(upper.Position.x, lower.Position.x),
                    .Weight = between(upperWeight, lowerWeight)};
        }
        const std::uint32_t tint = upper.Tint == lower.Tint
                                       ? upper.Tint
                                       : Mix(upper.Tint, lower.Tint, std::uint32_t(t * 256 + 0.5f));
        return {between(upper.Position.x, lower.Position.x), between(upper.Uv.x, lower.Uv.x),
                between(upper.Uv.y, lower.Uv.y), tint,
                between(upper.Tint ? 1.f : 0.f, lower.Tint ? 1.f : 0.f)};
    }

    /// Steps along the row in fixed point: a share of the way counts 1 << 24 to the whole, and a place on the
    /// texture 1 << 16 to a texel.
    void PaintRow(const Point& left, const Point& right, const PixelBox& clip, std::uint32_t* row) const {
        const int from = std::max(FirstPixel(left.X), clip.left),
                  end = std::min(FirstPixel(right.X), clip.right);
        if (from >= end) return;
        const float perPixel = 1 / std::max(right.X - left.X, 1e-6f);
        const float first = (float(from) + 0.5f - left.X) * perPixel;
        const bool blends = left.Tint != right.Tint;
        std::int64_t share = std::llround(double(first) * kWhole),
                     shareStep = std::llround(double(perPixel) * kWhole);
        if (!texture_) {
            for (int x = from; x < end; ++x, share += shareStep)
                row[x] = Over(blends ? Mix(left.Tint, right.Tint, ShareOf(share)) : left.Tint, row[x]);
            return;
        }
        // The centre of the first texel is at 0, and a half is added once for the rounding.
        const double width = texture_->Width * 256.0, height = texture_->Height * 256.0;
        const double u = (left.U + (right.U - left.U) * double(first)) * width - 127.5,
                     v = (left.V + (right.V - left.V) * double(first)) * height - 127.5;
        const double uStep = (right.U - left.U) * double(perPixel) * width,
                     vStep = (right.V - left.V) * double(perPixel) * height;
        std::int64_t uFixed = std::llround(u * 256), vFixed = std::llround(v * 256);
        const std::int64_t uFixedStep = std::llround(uStep * 256), vFixedStep = std::llround(vStep * 256);
        for (int x = from; x < end; ++x, share += shareStep, uFixed += uFixedStep, vFixed += vFixedStep) {
            const std::uint32_t tint = blends ? Mix(left.Tint, right.Tint, ShareOf(share)) : left.Tint;
            if (tint == 0) continue;
            const std::uint32_t texel = Sample(*texture_, int(uFixed >> 8), int(vFixed >> 8));
            row[x] = Over(tint == 0xFFFFFFFF ? texel : Multiply(tint, texel), row[x]);
        }
    }

    static constexpr double kWhole = 1 << 24;

    /// Of 256, rounded.
    static std::uint32_t ShareOf(std::int64_t share) {
        return std::uint32_t(std::clamp<std::int64_t>((share + (1 << 15)) >> 16, 0, 256));
    }

    const Corner &top_, &middle_, &bottom_;
    const Raster* texture_;
};

/// Corners sorted from top to bottom.
std::array<const Corner*, 3> Sorted(const Corner* a, const Corner* b, const Corner* c) {
    if (b->Position.y < a->Position.y) std::swap(a, b);
    if (c->Position.y < b->Position.y) std::swap(b, c);
    if (b->Position.y < a->Position.y) std::swap(a, b);
    return {a, b, c};
}

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

PixmanImage SolidImage(std::uint32_t premultiplied) {
    const auto channel = [&](int shift) { return std::uint16_t((premultiplied >> shift & 255) * 0x101); };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&wide), pixman_image_unref};
}

/// Triangles that show one tint, and the texture, if any, through one affine map: pixman fills them with its
/// filtered and vectorised compositing through a mask of what they cover.
class Run {
public:
    Run(const Raster* texture, const PixelBox& clip, RasterView target, bool translucent)
        : texture_(texture), clip_(clip), target_(target), translucent_(translucent) {
        triangles_.clear();
    }

    /// Takes the triangle into the run unless it does not fit; then the run must be painted first.
    bool Take(const Corner& a, const Corner& b, const Corner& c) {
        std::optional<Map> map = MapOf(a, b, c);
        if (!map) return true;  // Without area it covers no pixel.
        if (!triangles_.empty() && (a.Tint != tint_ || !map->Near(map_))) return false;
        if (triangles_.empty()) {
            tint_ = a.Tint;
            map_ = *map;
        }
        Add(a, b, c);
        return true;
    }

    /// Takes a triangle of the fringe that fades the run's edge out, whose corners bear the run's tint or
    /// none, if its tinted corners lie where the run's map puts them. It is then covered by the run's one
    /// composite, through a mask that fades as its corners do.
    bool TakeFringe(const Corner& a, const Corner& b, const Corner& c) {
        if (triangles_.empty() || tint_ == 0 || shaded_) return false;
        for (const Corner* corner : {&a, &b, &c}) {
            if (corner->Tint != 0 && (corner->Tint != tint_ || !Fits(*corner))) return false;
        }
        Add(a, b, c);
        return true;
    }

    /// Takes a triangle whose corners are all white of some opacity, such as those of a band of light that
    /// fades out to either side across a picture, if it fits the run: the run is then white, and its one
    /// composite covers the triangle through a mask that fades as the corners do. Unlike a fringe's, each of
    /// its corners must lie where the run's map puts it, as its faint corners still show: a band across the
    /// slices of a box takes a run for each slice, and such a run takes no fringe.
    bool TakeShade(const Corner& a, const Corner& b, const Corner& c) {
        if (!IsShade(a, b, c)) return false;
        if (!triangles_.empty()) {
            if (tint_ != kWhite) return false;
            if (!Fits(a) || !Fits(b) || !Fits(c)) return false;
            Add(a, b, c);
            return true;
        }
        const std::optional<Map> map = MapOf(a, b, c);
        if (!map) return true;
        tint_ = kWhite;
        map_ = *map;
        shaded_ = true;
        Add(a, b, c);
        return true;
    }

    void Paint() {
        if (triangles_.empty()) return;
        const PixelBox box = PixelBox::Around(Rect::Between(min_, max_)).Intersection(clip_);
        if (!box.Empty()) Composite(box);
        // What a large run needed is not held on to for the small ones.
        constexpr std::size_t kKeptBytes = 64 * 1024;
        if (mask_.capacity() > kKeptBytes) mask_ = {};
        if (scratch_.capacity() * sizeof(std::uint32_t) > kKeptBytes) scratch_ = {};
        triangles_.clear();
        shaded_ = false;
        min_ = Vec2(INFINITY);
        max_ = Vec2(-INFINITY);
    }

    /// White of some opacity on all corners.
    static bool IsShade(const Corner& a, const Corner& b, const Corner& c) {
        return IsFaintWhite(a.Tint) && IsFaintWhite(b.Tint) && IsFaintWhite(c.Tint);
    }

    /// One tint on all corners, which a run can carry.
    static bool IsEven(const Corner& a, const Corner& b, const Corner& c) {
        return a.Tint == b.Tint && a.Tint == c.Tint;
    }

private:
    void Add(const Corner& a, const Corner& b, const Corner& c) {
        triangles_.push_back({&a, &b, &c});
        for (const Corner* corner : {&a, &b, &c}) {
            min_ = glm::min(min_, corner->Position);
            max_ = glm::max(max_, corner->Position);
        }
    }

    /// Whether the run's map takes the corner's place to its place on the texture, within a tenth of a
    /// texel.
    bool Fits(const Corner& corner) const {
        if (!texture_) return true;
        const glm::dvec2 place = corner.Position;
        const glm::dvec2 mapped(map_.xx * place.x + map_.xy * place.y + map_.x,
                                map_.yx * place.x + map_.yy * place.y + map_.y);
        const glm::dvec2 wanted = glm::dvec2(corner.Uv) * glm::dvec2(texture_->Width, texture_->Height);
        return glm::all(glm::lessThan(glm::abs(mapped - wanted), glm::dvec2(0.1)));
    }

    /// From the target's pixels to the texture's.
    struct Map {
        double xx = 0, xy = 0, yx = 0, yy = 0, x = 0, y = 0;

        bool Near(const Map& other) const {
            constexpr double kSlope = 1e-4, kShift = 1e-2;
            return std::abs(xx - other.xx) < kSlope && std::abs(xy - other.xy) < kSlope &&
                   std::abs(yx - other.yx) < kSlope && std::abs(yy - other.yy) < kSlope &&
                   std::abs(x - other.x) < kShift && std::abs(y - other.y) < kShift;
        }
    };

    std::optional<Map> MapOf(const Corner& a, const Corner& b, const Corner& c) const {
        const glm::dvec2 p0 = a.Position, e1 = glm::dvec2(b.Position) - p0, e2 = glm::dvec2(c.Position) - p0;
        const double area = e1.x * e2.y - e1.y * e2.x;
        if (std::abs(area) < 1e-9) return std::nullopt;
        if (!texture_) return Map{};
        const glm::dvec2 size(texture_->Width, texture_->Height);
        const glm::dvec2 t0 = glm::dvec2(a.Uv) * size, f1 = glm::dvec2(b.Uv) * size - t0,
                         f2 = glm::dvec2(c.Uv) * size - t0;
        // The map takes e1 to f1 and e2 to f2.
        Map map;
        map.xx = (f1.x * e2.y - f2.x * e1.y) / area;
        map.xy = (f2.x * e1.x - f1.x * e2.x) / area;
        map.yx = (f1.y * e2.y - f2.y * e1.y) / area;
        map.yy = (f2.y * e1.x - f1.y * e2.x) / area;
        map.x = t0.x - map.xx * p0.x - map.xy * p0.y;
        map.y = t0.y - map.yx * p0.x - map.yy * p0.y;
        return map;
    }

    void Composite(const PixelBox& box) {
        const bool tinted = texture_ && tint_ != 0xFFFFFFFF && !IsFaintWhite(tint_);
        // A faint white is the coverage itself; a colour is multiplied in through a scratch image.
        const std::uint8_t coverage = texture_ && !tinted ? std::uint8_t(tint_ >> 24) : 255;
        const int stride = (box.Width() + 3) & ~3;
        mask_.assign(std::size_t(stride) * box.Height(), 0);
        spans_.assign(std::size_t(box.Height()), {});
        for (const auto& [top, middle, bottom] : triangles_) {
            Triangle(*top, *middle, *bottom, nullptr)
                .Cover(box, tint_, coverage, mask_.data(), stride, spans_);
        }
        if (!texture_ && box.Area() <= kMostOwnBlend) return BlendSolid(box, stride);
        const PixmanImage mask(
            pixman_image_create_bits(PIXMAN_a8, box.Width(), box.Height(),
                                     reinterpret_cast<std::uint32_t*>(mask_.data()), stride),
            pixman_image_unref);
        const PixmanImage canvas(
            pixman_image_create_bits(translucent_ ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, target_.Width,
                                     target_.Height, target_.Pixels.data(), target_.Width * 4),
            pixman_image_unref);
        const PixmanImage solid = SolidImage(tint_);
        PixmanImage image(nullptr, pixman_image_unref), scratch(nullptr, pixman_image_unref);
        if (texture_) image = Texture();
        if (tinted) {
            scratch_.resize(std::size_t(box.Area()));
            scratch = PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.Width(), box.Height(),
                                                           scratch_.data(), box.Width() * 4),
                                  pixman_image_unref);
            pixman_image_set_component_alpha(solid.get(), true);
        }
        // A slice of a wheel covers a small part of its box: each band of rows is composited only as wide
        // as what it covers.
        for (int band = 0; band < box.Height(); band += kBandRows) {
            const int rows = std::min(kBandRows, box.Height() - band);
            Span span;
            for (int row = band; row < band + rows; ++row) {
                span = {std::min(span.From, spans_[row].From), std::max(span.To, spans_[row].To)};
            }
            if (span.From >= span.To) continue;
            // In the target, and in the mask and the scratch image.
            const int x = span.From, y = box.top + band, mx = x - box.left, my = band, width = span.To - x;
            if (!texture_) {
                pixman_image_composite32(PIXMAN_OP_OVER, solid.get(), mask.get(), canvas.get(), 0, 0, mx, my,
                                         x, y, width, rows);
            } else if (!tinted) {
                pixman_image_composite32(PIXMAN_OP_OVER, image.get(), mask.get(), canvas.get(), x, y, mx, my,
                                         x, y, width, rows);
            } else {
                // The turned texture is read only where the mask covers; the tint is multiplied in place.
                pixman_image_composite32(PIXMAN_OP_SRC, image.get(), mask.get(), scratch.get(), x, y, mx, my,
                                         mx, my, width, rows);
                pixman_image_composite32(PIXMAN_OP_SRC, scratch.get(), solid.get(), scratch.get(), mx, my, 0,
                                         0, mx, my, width, rows);
                pixman_image_composite32(PIXMAN_OP_OVER, scratch.get(), nullptr, canvas.get(), mx, my, 0, 0,
                                         x, y, width, rows);
            }
        }
    }

    /// A piece of confetti costs pixman more in setting up its images and composites than in its few pixels,
    /// so a small run of one colour is blended here, rounded as pixman rounds a colour through a mask.
    static constexpr std::int64_t kMostOwnBlend = 64 * 64;

    void BlendSolid(const PixelBox& box, int stride) {
        const std::uint32_t alpha = tint_ >> 24;
        for (int row = 0; row < box.Height(); ++row) {
            const Span span = spans_[std::size_t(row)];
            if (span.From >= span.To) continue;
            const std::uint8_t* mask = mask_.data() + std::size_t(row) * stride + (span.From - box.left);
            std::uint32_t* pixel =
                target_.Pixels.data() + std::size_t(box.top + row) * target_.Width + span.From;
            for (int x = 0; x < span.To - span.From; ++x) {
                if (mask[x]) pixel[x] = InOver(tint_, alpha, mask[x], pixel[x]);
            }
        }
    }

    /// `a` times `b` over 255, as pixman rounds it.
    static std::uint32_t Times(std::uint32_t a, std::uint32_t b) { return ((a * b + 0x80) * 0x101) >> 16; }

    /// Each channel of `pixel` times `factor` over 255, two channels at a time.
    static std::uint32_t TimesEach(std::uint32_t pixel, std::uint32_t factor) {
        const auto pair = [&](std::uint32_t channels) {
            const std::uint32_t times = channels * factor + 0x00800080;
            return (times + (times >> 8 & kEvenBytes)) >> 8 & kEvenBytes;
        };
        return pair(pixel & kEvenBytes) | pair(pixel >> 8 & kEvenBytes) << 8;
    }

    /// Adds channel by channel, none beyond 255.
    static std::uint32_t AddEach(std::uint32_t a, std::uint32_t b) {
        const auto pair = [](std::uint32_t sum) {
            return (sum | (sum >> 8 & 0x00010001) * 0xFF) & kEvenBytes;
        };
        return pair((a & kEvenBytes) + (b & kEvenBytes)) | pair((a >> 8 & kEvenBytes) + (b >> 8 & kEvenBytes))
                                                               << 8;
    }

    /// The colour `source` of alpha `alpha`, through `mask`, over `target`.
    static std::uint32_t InOver(std::uint32_t source, std::uint32_t alpha, std::uint32_t mask,
                                std::uint32_t target) {
        return AddEach(TimesEach(source, mask), TimesEach(target, 255 - Times(alpha, mask)));
    }

    /// The texture, read through the run's map with its filter.
    PixmanImage Texture() const {
        auto& pixels = const_cast<Raster&>(*texture_).Pixels;
        PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, texture_->Width, texture_->Height,
                                                   pixels.data(), texture_->Width * 4),
                          pixman_image_unref);
        pixman_f_transform_t exact{};
        exact.m[0][0] = map_.xx;
        exact.m[0][1] = map_.xy;
        exact.m[0][2] = map_.x;
        exact.m[1][0] = map_.yx;
        exact.m[1][1] = map_.yy;
        exact.m[1][2] = map_.y;
        exact.m[2][2] = 1;
        pixman_transform_t transform;
        pixman_transform_from_pixman_f_transform(&transform, &exact);
        pixman_image_set_transform(image.get(), &transform);
        pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
        return image;
    }

    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;

    /// White at some opacity, premultiplied.
    static bool IsFaintWhite(std::uint32_t tint) {
        const std::uint32_t alpha = tint >> 24;
        return tint == (alpha << 24 | alpha << 16 | alpha << 8 | alpha);
    }

    const Raster* texture_;
    PixelBox clip_;
    RasterView target_;
    bool translucent_;
    /// What runs need while they are painted, kept by each thread from run to run: a piece of confetti or a
    /// slice of a wheel is a run of its own, and would otherwise allocate them all anew.
    struct Buffers {
        std::vector<std::array<const Corner*, 3>> triangles;
        std::vector<std::uint8_t> mask;
        std::vector<Span> spans;
        std::vector<std::uint32_t> scratch;
    };
    static Buffers& OfThisThread() {
        thread_local Buffers buffers;
        return buffers;
    }

    // A thread paints one run at a time.
    Buffers& buffers_ = OfThisThread();
    std::vector<std::array<const Corner*, 3>>& triangles_ = buffers_.triangles;
    std::uint32_t tint_ = 0;
    Map map_;
    /// It began with a shade, whose faint corners are not those of a fringe.
    bool shaded_ = false;
    Vec2 min_{INFINITY}, max_{-INFINITY};
    static constexpr int kBandRows = 8;
    std::vector<std::uint8_t>& mask_ = buffers_.mask;
    std::vector<Span>& spans_ = buffers_.spans;
    std::vector<std::uint32_t>& scratch_ = buffers_.scratch;
};

}  // namespace

void PaintTriangles(const Mesh& mesh, const Raster* texture, const PixelBox& clip, RasterView target,
                    bool translucent) {
    // A long line crosses a small box with few of its triangles, so only the corners of those are prepared.
    thread_local std::vector<Corner> corners;
    thread_local std::vector<std::uint8_t> prepared;
    corners.resize(mesh.Vertices.size());
    prepared.assign(mesh.Vertices.size(), false);
    // Most corners share one of a few tints, such as a line's and its fringe's.
    Color lastTint = Color::Hex(0x000000, 0);
    std::uint32_t lastPremultiplied = Premultiplied(lastTint);
    const auto corner = [&](int index) {
        if (!prepared[std::size_t(index)]) {
            const Vertex& vertex = mesh.Vertices[std::size_t(index)];
            if (vertex.Tint != lastTint) {
                lastTint = vertex.Tint;
                lastPremultiplied = Premultiplied(lastTint);
            }
            corners[std::size_t(index)] = {vertex.Position, vertex.Uv, lastPremultiplied};
            prepared[std::size_t(index)] = true;
        }
        return &corners[std::size_t(index)];
    };
    // Whether a triangle can hold no centre of a pixel in `clip`.
    const Rect within = clip.ToRect();
    const auto outside = [&](int a, int b, int c) {
        const Vec2 p = mesh.Vertices[std::size_t(a)].Position, q = mesh.Vertices[std::size_t(b)].Position,
                   r = mesh.Vertices[std::size_t(c)].Position;
        return std::max({p.x, q.x, r.x}) <= within.x || std::min({p.x, q.x, r.x}) >= within.Max().x ||
               std::max({p.y, q.y, r.y}) <= within.y || std::min({p.y, q.y, r.y}) >= within.Max().y;
    };
    // Coverage is disjoint, so the runs and the triangles that blend their corners' tints may go in any
    // order.
    Run run(texture, clip, target, translucent);
    for (std::size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        if (outside(mesh.Indices[at], mesh.Indices[at + 1], mesh.Indices[at + 2])) continue;
        const auto [a, b, c] =
            Sorted(corner(mesh.Indices[at]), corner(mesh.Indices[at + 1]), corner(mesh.Indices[at + 2]));
        if (!Run::IsEven(*a, *b, *c)) {
            if (run.TakeFringe(*a, *b, *c) || run.TakeShade(*a, *b, *c)) continue;
            if (Run::IsShade(*a, *b, *c)) {
                run.Paint();
                if (run.TakeShade(*a, *b, *c)) continue;
            }
            Triangle(*a, *b, *c, texture).Paint(clip, target);
        } else if (!run.Take(*a, *b, *c)) {
            run.Paint();
            run.Take(*a, *b, *c);
        }
    }
    run.Paint();
}

}  // namespace engine
