#include <SDL.h>
#include <pixman.h>

#include <optional>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/ImagePainting.h"
#include "engine/render/Painter.h"
#include "engine/render/PixmanImages.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenditionMemo.h"
#include "engine/render/Triangles.h"

namespace engine {
namespace {

/// So many opaque middles of images are kept before those of images that have gone are looked for.
constexpr std::size_t kLeastKeptMiddles = 256;
/// Pixels that a cover must hide to be left out of what lies under it.
constexpr std::int64_t kLeastCover = 32 * 32;

/// A set of pixels.
class Region {
public:
    Region() { pixman_region32_init(&region_); }
    explicit Region(const PixelBox& box) {
        pixman_region32_init_rect(&region_, box.left, box.top, unsigned(box.Width()), unsigned(box.Height()));
    }
    /// Of boxes that do not overlap.
    void SetTo(std::span<const PixelBox> boxes) {
        std::vector<pixman_box32_t> rects;
        rects.reserve(boxes.size());
        for (const PixelBox& box : boxes) {
            if (!box.Empty()) rects.push_back({box.left, box.top, box.right, box.bottom});
        }
        pixman_region32_fini(&region_);
        pixman_region32_init_rects(&region_, rects.data(), int(rects.size()));
    }
    void SetTo(const Region& other) { pixman_region32_copy(&region_, &other.region_); }
    /// Whether it holds every pixel of `box`.
    bool Holds(const PixelBox& box) const {
        const pixman_box32_t rect{box.left, box.top, box.right, box.bottom};
        return pixman_region32_contains_rectangle(&region_, &rect) == PIXMAN_REGION_IN;
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region() { pixman_region32_fini(&region_); }

    bool Empty() const { return !pixman_region32_not_empty(&region_); }
    std::span<const pixman_box32_t> Boxes() const {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
        return {boxes, std::size_t(count)};
    }
    void Clear() { pixman_region32_clear(&region_); }
    void Add(const PixelBox& box) {
        if (box.Empty()) return;
        pixman_region32_union_rect(&region_, &region_, box.left, box.top, unsigned(box.Width()),
                                   unsigned(box.Height()));
    }
    void Remove(const PixelBox& box) {
        if (box.Empty()) return;
        const Region cut(box);
        pixman_region32_subtract(&region_, &region_, &cut.region_);
    }
    void Add(const Region& other) { pixman_region32_union(&region_, &region_, &other.region_); }
    void Remove(const Region& other) { pixman_region32_subtract(&region_, &region_, &other.region_); }
    /// Becomes what of `other` lies within `box`.
    void SetToPartOf(const Region& other, const PixelBox& box) {
        pixman_region32_intersect_rect(&region_, &other.region_, box.left, box.top, unsigned(box.Width()),
                                       unsigned(box.Height()));
    }
    PixelBox Extents() const {
        const pixman_box32_t* box = pixman_region32_extents(&region_);
        return Empty() ? PixelBox{} : PixelBox{box->x1, box->y1, box->x2, box->y2};
    }
    /// Keeps what is composited into `image` within this region until `LiftClip`.
    void Clip(pixman_image_t* image) { pixman_image_set_clip_region32(image, &region_); }
    const pixman_region32_t* Get() const { return &region_; }
    static void LiftClip(pixman_image_t* image) { pixman_image_set_clip_region32(image, nullptr); }
    void Remove(std::span<const PixelBox> boxes) {
        if (boxes.empty()) return;
        std::vector<pixman_box32_t> cut;
        cut.reserve(boxes.size());
        for (const PixelBox& box : boxes) {
            if (!box.Empty()) cut.push_back({box.left, box.top, box.right, box.bottom});
        }
        Region cuts;
        pixman_region32_fini(&cuts.region_);
        pixman_region32_init_rects(&cuts.region_, cut.data(), int(cut.size()));
        Remove(cuts);
    }

private:
    pixman_region32_t region_;
};

/// The box of pixels in the middle of `raster` that are all as `wanted` says and as wide as it allows, as for
/// a card with round corners its whole width between the corners; empty when the middle pixel is not.
template <class Wanted>
PixelBox MiddleWhere(const Raster& raster, Wanted wanted) {
    const auto is = [&](int x, int y) { return wanted(raster.Pixels[std::size_t(y) * raster.Width + x]); };
    const int midX = raster.Width / 2, midY = raster.Height / 2;
    if (raster.Width == 0 || raster.Height == 0 || !is(midX, midY)) return {};
    PixelBox box{midX, midY, midX + 1, midY + 1};
    while (box.left > 0 && is(box.left - 1, midY)) --box.left;
    while (box.right < raster.Width && is(box.right, midY)) ++box.right;
    const auto wholeRow = [&](int y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!is(x, y)) return false;
        }
        return true;
    };
    while (box.top > 0 && wholeRow(box.top - 1)) --box.top;
    while (box.bottom < raster.Height && wholeRow(box.bottom)) ++box.bottom;
    return box;
}

/// What shows of an image in its middle: a box where it hides what lies under it, or else one where it is
/// transparent, as a ring or a frame is.
struct Middles {
    PixelBox Opaque, Clear;
    /// The distances from the image's middle between which it is opaque: around a clear middle, its widest
    /// opaque ring; from nothing, where its middle is an opaque disc that the box `Opaque` holds little of.
    std::pair<float, float> Ring;
    /// Around a clear middle, the distance from the image's middle within which every pixel's centre is
    /// transparent.
    float ClearRadius = 0;
};

/// A ring must be this wide to be worth finding.
constexpr int kLeastRingImage = 64;
constexpr float kLeastRingWidth = 4;
/// A round clear middle must be this wide to be worth leaving out.
constexpr float kLeastRoundHole = 24;

/// The distance from the middle of `raster` to the nearest centre of a pixel that is not transparent.
float ClearRadiusOf(const Raster& raster) {
    const auto square = [](double value) { return value * value; };
    const double middleX = double(raster.Width) / 2, middleY = double(raster.Height) / 2;
    double least = square(std::max(middleX, middleY));
    for (int y = 0; y < raster.Height; ++y) {
        const std::uint32_t* row = raster.Pixels.data() + std::size_t(y) * raster.Width;
        const double down = square(double(y) + 0.5 - middleY);
        if (down >= least) continue;
        for (int x = 0; x < raster.Width; ++x) {
            if (row[x] != 0) least = std::min(least, down + square(double(x) + 0.5 - middleX));
        }
    }
    return float(std::sqrt(least));
}

Middles MiddlesOf(const Raster& raster) {
    Middles middles{.Opaque = MiddleWhere(raster, [](std::uint32_t pixel) { return pixel >> 24 == 255; })};
    if (middles.Opaque.Empty())
        middles.Clear = MiddleWhere(raster, [](std::uint32_t pixel) { return pixel == 0; });
    const int side = std::min(raster.Width, raster.Height);
    if (side < kLeastRingImage) return middles;
    // A round middle, as of the wheel's rim or hub, holds a box only as wide as it and a few rows high; one
    // that holds more than half of the widest circle is as good as a circle, and the image is not read again.
    const auto thin = [&](const PixelBox& box) { return 2 * box.Area() < std::int64_t(side) * side * 3 / 4; };
    if (!middles.Clear.Empty()) {
        middles.Ring = OpaqueRingOf(raster);
        if (thin(middles.Clear)) middles.ClearRadius = ClearRadiusOf(raster);
    } else if (!middles.Opaque.Empty() && thin(middles.Opaque)) {
        const float radius = RoundnessOf(raster).Opaque;
        if (3.14f * radius * radius > 2.0f * float(middles.Opaque.Area())) middles.Ring = {0, radius};
    }
    return middles;
}

}  // namespace

/// The alphas of a picture alone. Pixman lays a colour through a mask of bare alphas in a quick way of its
/// own, but through the picture itself only in its general way, at some three times the cost, with the same
/// pixels: so a shadow, which many cards share and every frame lays again, is laid through these. They go
/// with the picture.
struct RenditionAlphas {
    std::vector<std::uint8_t> Bytes;
    PixmanImage Mask{nullptr, pixman_image_unref};
};

namespace {

/// The mask of the alphas of `picture`, made the first time that it is asked for.
pixman_image_t* AlphasOf(Rendition& picture) {
    if (!picture.Alphas) {
        const Raster& raster = picture.Pixels;
        const int stride = (raster.Width + 3) & ~3;
        auto alphas = std::make_shared<RenditionAlphas>();
        alphas->Bytes.resize(std::size_t(stride) * std::size_t(raster.Height));
        for (int y = 0; y < raster.Height; ++y) {
            const std::uint32_t* from = raster.Pixels.data() + std::size_t(y) * std::size_t(raster.Width);
            std::uint8_t* to = alphas->Bytes.data() + std::size_t(y) * std::size_t(stride);
            for (int x = 0; x < raster.Width; ++x) to[x] = std::uint8_t(from[x] >> 24);
        }
        alphas->Mask.reset(pixman_image_create_bits(PIXMAN_a8, raster.Width, raster.Height,
                                                    reinterpret_cast<std::uint32_t*>(alphas->Bytes.data()),
                                                    stride));
        picture.Alphas = std::move(alphas);
    }
    return picture.Alphas->Mask.get();
}

/// Repaints the boxes that changed in a frame, which keeps what was painted into it last: one of its own, or
/// pixels that a subclass lends it. Where the frame goes is left to a subclass. Within a box, what opaque
/// steps above hide is not painted.
class SoftwarePainter : public Painter {
public:
    void Paint(FramePlan plan) override {
        const PixelBox screen = plan.front().Bounds;
        const Frame next = FrameFor(screen.Width(), screen.Height());
        if (next.Fresh || next.Pixels.Pixels.data() != frame_.Pixels.data() ||
            next.Pixels.Width != frame_.Width || next.Pixels.Height != frame_.Height) {
            Aim(next.Pixels);
        }
        changed_ = ChangedRegions(shown_, plan, hidden_);
        // All boxes in one walk of the plan, so that a step that shows in many of them, like what lies
        // around a turning disc in its bands, is found and laid once.
        changedRegion_.SetTo(changed_);
        Region uncovered;
        uncovered.SetTo(changedRegion_);
        FindShown(plan, uncovered);
        PaintShown();
        RecyclePlan(std::exchange(shown_, std::move(plan)));
        Deliver(changed_);
    }

    std::optional<std::vector<PixelBox>> Changed() const override { return changed_; }
    CoverFinder Covers() const override { return hidden_; }

protected:
    /// Pixels to paint a frame into.
    struct Frame {
        RasterView Pixels;
        /// They do not hold what was painted last, even where they are where it was painted.
        bool Fresh = false;
    };

    /// Where the next frame, of `width` by `height` pixels, is painted. By default a frame of its own.
    virtual Frame FrameFor(int width, int height) { return OwnFrame(width, height); }
    /// The painter's own frame of that size; `Fresh` when it is new.
    Frame OwnFrame(int width, int height) {
        if (own_.Width == width && own_.Height == height) return {own_};
        own_ = Raster(width, height);
        return {own_, true};
    }
    /// Lets its own frame go, while it paints elsewhere.
    void DropOwnFrame() { own_ = {}; }
    bool PaintsOwnFrame() const { return frame_.Pixels.data() == own_.Pixels.data() && !own_.Pixels.empty(); }
    /// It paints into new pixels, which hold nothing yet.
    virtual void Resized() {}
    /// Takes the boxes of the frame that have just been repainted.
    virtual void Deliver(const std::vector<PixelBox>& changed) = 0;

    /// Where it paints.
    RasterView frame_;

private:
    /// A part of a step that shows.
    struct Shown {
        const PaintStep* Step;
        PixelBox Part;
        /// The pieces of `Part` that show, when there are several and the step is painted within them.
        Region* Within = nullptr;
    };

    void Aim(RasterView pixels) {
        frame_ = pixels;
        canvas_ = Wrap(frame_.Pixels.data(), frame_.Width, frame_.Height, true);
        shown_.clear();
        Resized();
    }

    /// Finds, from the top, what shows of each of `steps` within `uncovered`, and takes out of that what
    /// they cover. The parts go to `shownParts_`, from the top. What is turned but not laid as it is, or a
    /// mesh, gets one part that holds all that shows of it, as the sums along its rows might round otherwise
    /// elsewhere; the pixels in it that a step above hides are then painted again by that step.
    ///
    /// A step that pixman lays in one go, however many pieces show of it, is painted once within a clip of
    /// those pieces: a card in a fanned column shows a strip at its top and a sliver along each side, and
    /// one call for each would cost more than their pixels. So is an upright image that is scaled, like a
    /// card that grows as it is lifted, since pixman finds each pixel of it alike in any part.
    void FindShown(std::span<const PaintStep> steps, Region& uncovered) {
        std::vector<Shown>& parts = shownParts_;
        for (const PaintStep& step : steps | std::views::reverse) {
            if (uncovered.Empty()) return;
            lastImage_ = nullptr;
            if (uncovered.Extents().Intersection(step.Bounds).Empty()) continue;
            // A turned picture comes out the same whichever parts it is painted in.
            const bool whole =
                !step.Shape.Indices.empty() || (step.Image && !step.IsUpright() && !IsTurnedAsItIs(step));
            Region& seen = SpareRegion();
            seen.SetToPartOf(uncovered, step.Bounds);
            if (seen.Empty()) continue;
            // Nor within a round clear middle, as the wheel's rim has around the turning disc.
            if (!whole) {
                roundCover_.clear();
                AddRoundHole(step, seen.Extents(), roundCover_);
                seen.Remove(roundCover_);
            }
            const std::size_t pieces = seen.Boxes().size();
            // A ring need not be painted where it is clear.
            const PixelBox hole = whole ? PixelBox{} : Hole(step);
            if (pieces == 0) {
                // All that would show of it lies in its clear middle.
            } else if (whole && changedRegion_.Holds(seen.Extents())) {
                // All that shows of it, which a step above that hides some of it paints again.
                parts.push_back({&step, seen.Extents()});
            } else if (whole) {
                // Within each changed box.
                for (const PixelBox& box : changed_) {
                    if (box.Intersection(step.Bounds).Empty()) continue;
                    inBox_.SetToPartOf(seen, box);
                    if (!inBox_.Empty()) parts.push_back({&step, inBox_.Extents()});
                }
            } else if (pieces == 1 && hole.Area() < kLeastCover) {
                parts.push_back({&step, seen.Extents()});
            } else if (hole.Area() >= kLeastCover && !LaysInOneGo(step)) {
                for (const pixman_box32_t& box : seen.Boxes()) {
                    outside_.clear();
                    AddOutside({box.x1, box.y1, box.x2, box.y2}, hole, outside_);
                    for (const PixelBox& piece : outside_) parts.push_back({&step, piece});
                }
            } else if (LaysInOneGo(step) || IsScaled(step)) {
                // A ring such as the wheel's rim, in one go around its clear middle.
                if (hole.Area() >= kLeastCover) seen.Remove(hole);
                if (!seen.Empty()) {
                    parts.push_back({&step, seen.Extents(), &seen});
                    ++usedRegions_;
                }
            } else {
                for (const pixman_box32_t& box : seen.Boxes())
                    parts.push_back({&step, {box.x1, box.y1, box.x2, box.y2}});
            }
            // A small hole would cut what lies under it into more parts than its pixels are worth.
            if (const PixelBox cover = Cover(step); cover.Area() >= kLeastCover) uncovered.Remove(cover);
            roundCover_.clear();
            // Only where it may still cut what is uncovered.
            const PixelBox near = step.Bounds.Intersection(uncovered.Extents());
            AddTurnedCover(step, near, roundCover_);
            AddRingCover(step, near, roundCover_);
            uncovered.Remove(roundCover_);
        }
    }

    /// Paints the parts, from the bottom, and forgets them.
    void PaintShown() {
        for (std::size_t at = shownParts_.size(); at-- > 0;) {
            const Shown& shown = shownParts_[at];
            if (LaysInOneGo(*shown.Step)) {
                PaintLaid(*shown.Step, shown.Part, shown.Within);
            } else if (IsTurnedAsItIs(*shown.Step)) {
                // All the parts of a turned picture at once, which lie side by side.
                turnedParts_.clear();
                for (;; --at) {
                    turnedParts_.push_back(shownParts_[at].Part);
                    if (at == 0 || shownParts_[at - 1].Step != shown.Step) break;
                }
                PaintTurnedParts(*shown.Step, turnedParts_, frame_);
            } else {
                PaintPart(*shown.Step, shown.Part, shown.Within);
            }
        }
        shownParts_.clear();
        usedRegions_ = 0;
        sources_.clear();
    }

    /// A region of the pool that no part holds yet.
    Region& SpareRegion() {
        if (usedRegions_ == regions_.size()) regions_.push_back(std::make_unique<Region>());
        return *regions_[usedRegions_];
    }

    /// An image laid pixel for pixel, whole, faded or as a shadow of its shape: pixman then takes a clip of
    /// many pieces at once.
    static bool LaysInOneGo(const PaintStep& step) {
        if (!step.Shape.Indices.empty()) return false;
        return !step.Image ||
               (step.IsPlainCopy() && (step.Tint.WithAlpha(1) == Color{} || IsShadow(step.Tint)));
    }

    static bool IsShadow(Color tint) { return tint.r == 0 && tint.g == 0 && tint.b == 0; }

    /// An upright image that is not laid pixel for pixel.
    static bool IsScaled(const PaintStep& step) {
        return step.Image && step.Shape.Indices.empty() && step.IsUpright() && !step.IsPlainCopy();
    }

    /// Lays a step that `LaysInOneGo` over `part`, or only over the pixels of `within`, whose extents it is.
    void PaintLaid(const PaintStep& step, const PixelBox& part, Region* within) {
        if (within) within->Clip(canvas_.get());
        if (!step.Image) {
            Blend(Solid(step.Tint).get(), 0, 0, nullptr, part);
        } else {
            const int x = part.left - int(step.Placement.origin.x),
                      y = part.top - int(step.Placement.origin.y);
            if (step.Tint == Color{}) {
                LayUntinted(step, SourceOf(*step.Image), part);
            } else if (IsShadow(step.Tint)) {
                // Black, as strong as the tint, where the image is: what the image tinted black would lay,
                // without tinting it first.
                pixman_image_composite32(PIXMAN_OP_OVER, Solid(step.Tint).get(), AlphasOf(*step.Image),
                                         canvas_.get(), 0, 0, x, y, part.left, part.top, part.Width(),
                                         part.Height());
            } else {
                Blend(SourceOf(*step.Image), x, y, Solid(step.Tint).get(), part);
            }
        }
        if (within) Region::LiftClip(canvas_.get());
    }

    /// Lays a plain copy of an image that is not opaque over `part`, copying what of its opaque middle falls
    /// there: blending costs some four times a copy for each pixel, even where the image hides all beneath
    /// it, as a carried stack of cards does in most of its picture.
    void LayUntinted(const PaintStep& step, pixman_image_t* image, const PixelBox& part) {
        const Vec2 origin = step.Placement.origin;
        const auto lay = [&](pixman_op_t op, const PixelBox& box) {
            pixman_image_composite32(op, image, nullptr, canvas_.get(), box.left - int(origin.x),
                                     box.top - int(origin.y), 0, 0, box.left, box.top, box.Width(),
                                     box.Height());
        };
        lastImage_ = nullptr;
        const PixelBox middle =
            step.Image->Opaque ? PixelBox{} : Placed(step, MiddlesFor(step).Opaque).Intersection(part);
        if (middle.Area() < kLeastCover) return lay(PIXMAN_OP_OVER, part);
        lay(PIXMAN_OP_SRC, middle);
        around_.clear();
        AddOutside(part, middle, around_);
        for (const PixelBox& piece : around_) lay(PIXMAN_OP_OVER, piece);
    }

    /// The image of `picture` for pixman, made once a frame.
    pixman_image_t* SourceOf(Rendition& picture) {
        auto [kept, fresh] = sources_.try_emplace(&picture, nullptr, pixman_image_unref);
        if (fresh)
            kept->second = Wrap(picture.Pixels.Pixels.data(), picture.Pixels.Width, picture.Pixels.Height,
                                picture.Opaque);
        return kept->second.get();
    }

    /// Adds what a step hides within `within`, in bands that meet those of a turned image's reach, where it
    /// is worth leaving out: what a large cover hides of a small box is, as a panel hides a change behind it.
    void AddCovers(const PaintStep& step, const PixelBox& within, std::vector<PixelBox>& boxes) {
        lastImage_ = nullptr;
        if (const PixelBox cover = Cover(step); cover.Area() >= kLeastCover) {
            if (const PixelBox part = cover.Intersection(within); !part.Empty()) boxes.push_back(part);
        }
        AddTurnedCover(step, within, boxes, kRoundBand);
        AddRingCover(step, within, boxes, kRoundBand);
    }

    /// What of the target a step hides: nothing shows through it there.
    PixelBox Cover(const PaintStep& step) {
        if (step.IsOpaque()) return step.Bounds;
        if (!step.Image || step.Tint.a < 1 || !step.Shape.Indices.empty()) return {};
        if (IsScaled(step)) return ScaledCover(step, MiddlesFor(step).Opaque);
        if (!step.IsPlainCopy()) return {};
        return Placed(step, MiddlesFor(step).Opaque);
    }

    /// The pixels of the target whose filter, between the centres of a scaled image's pixels, reads only
    /// pixels of `box` of the image: those whose centres fall half a pixel within it, and a little more for
    /// the rounding of pixman's fixed point.
    static PixelBox ScaledCover(const PaintStep& step, const PixelBox& box) {
        constexpr float kWithin = 0.5f + 1.f / 16;
        const Rect inside =
            Rect::Between(Vec2(box.left, box.top) + kWithin, Vec2(box.right, box.bottom) - kWithin);
        if (box.Empty() || inside.Empty()) return {};
        const Rect placed = step.Placement.Bounds(inside);
        const PixelBox centres{int(std::ceil(placed.x - 0.5f)), int(std::ceil(placed.y - 0.5f)),
                               int(std::floor(placed.Max().x - 0.5f)) + 1,
                               int(std::floor(placed.Max().y - 0.5f)) + 1};
        return centres.Intersection(step.Bounds);
    }

    /// Adds what the opaque ring or round middle of a plain copy hides within `within`, as the wheel's rim
    /// and hub do.
    void AddRingCover(const PaintStep& step, const PixelBox& within, std::vector<PixelBox>& boxes,
                      int rows = kRoundCoverBand) {
        if (!step.Image || step.Tint.a < 1 || !step.Shape.Indices.empty() || !step.IsPlainCopy()) return;
        const auto [inside, outside] = MiddlesFor(step).Ring;
        if (outside - inside < kLeastRingWidth) return;
        const Raster& raster = step.Image->Pixels;
        const glm::dvec2 middle =
            glm::dvec2(glm::round(step.Placement.origin)) + glm::dvec2(raster.Width, raster.Height) / 2.0;
        AddRoundCover(middle, inside > 0 ? double(inside) + 0.01 : 0, double(outside) - 0.01, within, boxes,
                      rows);
    }

    /// Adds boxes of the target, within `within`, inside the round clear middle of a plain copy, as of the
    /// wheel's rim.
    void AddRoundHole(const PaintStep& step, const PixelBox& within, std::vector<PixelBox>& boxes) {
        if (!step.Image || step.Image->Opaque || !step.Shape.Indices.empty() || !step.IsPlainCopy()) return;
        const float radius = MiddlesFor(step).ClearRadius;
        if (radius < kLeastRoundHole) return;
        const Raster& raster = step.Image->Pixels;
        const glm::dvec2 middle =
            glm::dvec2(glm::round(step.Placement.origin)) + glm::dvec2(raster.Width, raster.Height) / 2.0;
        AddRoundCover(middle, 0, double(radius) - 0.01, within, boxes);
    }

    /// What of the target a step leaves as it is: it is transparent there.
    PixelBox Hole(const PaintStep& step) {
        if (!step.Image || step.Image->Opaque || !step.Shape.Indices.empty() || !step.IsPlainCopy())
            return {};
        return Placed(step, MiddlesFor(step).Clear);
    }

    const Middles& MiddlesFor(const PaintStep& step) {
        // A step asks for its own up to three times in a row.
        if (step.Image.get() == lastImage_) return *lastMiddles_;
        lastImage_ = step.Image.get();
        lastMiddles_ = &middles_.Of(step.Image, MiddlesOf);
        return *lastMiddles_;
    }

    /// A box of an image's pixels where a plain copy of it lays them.
    static PixelBox Placed(const PaintStep& step, const PixelBox& box) {
        const int x = int(step.Placement.origin.x), y = int(step.Placement.origin.y);
        return PixelBox{box.left + x, box.top + y, box.right + x, box.bottom + y}.Intersection(step.Bounds);
    }

    /// Paints `part` of a step, or only the pixels of `within`, whose extents it is.
    void PaintPart(const PaintStep& step, const PixelBox& part, const Region* within = nullptr) {
        if (part.Empty()) return;
        if (!step.Shape.Indices.empty()) {
            PaintTriangles(step.Shape, step.Image ? &step.Image->Pixels : nullptr, part, frame_);
        } else if (step.Image) {
            PaintImage(step, part, frame_, false, within ? within->Get() : nullptr);
        } else {
            Blend(Solid(step.Tint).get(), 0, 0, nullptr, part);
        }
    }

    /// Lays `source`, from its pixel (x, y), over a part of the frame.
    void Blend(pixman_image_t* source, int x, int y, pixman_image_t* mask, const PixelBox& part) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas_.get(), x, y, 0, 0, part.left, part.top,
                                 part.Width(), part.Height());
    }

    Raster own_;
    PixmanImage canvas_{nullptr, pixman_image_unref};
    FramePlan shown_;
    std::vector<PixelBox> changed_;
    /// What the steps of a plan hide of the changes under them.
    const CoverFinder hidden_ = [this](const PaintStep& step, const PixelBox& within,
                                       std::vector<PixelBox>& boxes) { AddCovers(step, within, boxes); };
    std::vector<Shown> shownParts_;
    /// Regions for the parts that show in pieces, kept from frame to frame; the first `usedRegions_` are
    /// taken.
    std::vector<std::unique_ptr<Region>> regions_;
    std::size_t usedRegions_ = 0;
    /// The images of the pictures that the frame being painted has laid.
    std::unordered_map<const Rendition*, PixmanImage> sources_;
    std::vector<PixelBox> roundCover_, outside_, around_, turnedParts_;
    /// What changed in the frame being painted, and what shows of a step within one box of it.
    Region changedRegion_, inBox_;
    /// The opaque middles of the images painted lately.
    RenditionMemo<Middles> middles_{kLeastKeptMiddles};
    /// The image whose middles were asked for last, which a step holds while it is looked at.
    const Rendition* lastImage_ = nullptr;
    const Middles* lastMiddles_ = nullptr;
};

/// Hands the frame to an SDL renderer as a texture, of which it updates the changed boxes.
class RendererPainter : public SoftwarePainter {
public:
    explicit RendererPainter(SDL_Renderer* target) : target_(target) {}

    void Present() override { SDL_RenderPresent(target_); }

private:
    void Resized() override {
        texture_.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         frame_.Width, frame_.Height));
    }

    void Deliver(const std::vector<PixelBox>& changed) override {
        for (const PixelBox& box : changed) {
            const SDL_Rect part{box.left, box.top, box.Width(), box.Height()};
            SDL_UpdateTexture(texture_.get(), &part,
                              &frame_.Pixels[std::size_t(part.y) * frame_.Width + part.x], frame_.Width * 4);
        }
        SDL_RenderCopy(target_, texture_.get(), nullptr, nullptr);
    }

    SDL_Renderer* target_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
};

/// Paints straight into the window's surface where that holds pixels as the frame does, else into a frame of
/// its own whose changed boxes it copies there, and sends only what changed to the display.
class WindowPainter : public SoftwarePainter {
public:
    explicit WindowPainter(SDL_Window* window) : window_(window) {}

    void ShowAllAgain() override { unsent_ = {{0, 0, frame_.Width, frame_.Height}}; }

    void Present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || unsent_.empty()) return unsent_.clear();
        // A surface made since the frame was painted holds none of it: the next frame paints it whole.
        const bool direct = !PaintsOwnFrame();
        if (direct && surface->userdata != this) return unsent_.clear();
        const PixelBox room =
            PixelBox{0, 0, surface->w, surface->h}.Intersection({0, 0, frame_.Width, frame_.Height});
        rects_.clear();
        for (const PixelBox& unsent : unsent_) {
            const PixelBox box = unsent.Intersection(room);
            if (box.Empty()) continue;
            if (!direct) Copy(box, *surface);
            rects_.push_back({box.left, box.top, box.Width(), box.Height()});
        }
        unsent_.clear();
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    }

private:
    Frame FrameFor(int width, int height) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || surface->w != width || surface->h != height || surface->pitch != width * 4 ||
            surface->format->format != SDL_PIXELFORMAT_RGB888) {
            return OwnFrame(width, height);
        }
        DropOwnFrame();
        // SDL makes the surface anew, blank, when the window's size changes; one that is not marked is new.
        const bool fresh = surface->userdata != this;
        surface->userdata = this;
        return {{static_cast<std::uint32_t*>(surface->pixels), width, height}, fresh};
    }

    void Resized() override { ShowAllAgain(); }

    void Deliver(const std::vector<PixelBox>& changed) override {
        unsent_.insert(unsent_.end(), changed.begin(), changed.end());
    }

    void Copy(const PixelBox& box, SDL_Surface& surface) const {
        const auto* from = &frame_.Pixels[std::size_t(box.top) * frame_.Width + box.left];
        auto* to = static_cast<std::uint8_t*>(surface.pixels) + std::size_t(box.top) * surface.pitch +
                   std::size_t(box.left) * surface.format->BytesPerPixel;
        SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_RGB888, from, frame_.Width * 4,
                          surface.format->format, to, surface.pitch);
    }

    SDL_Window* window_;
    std::vector<PixelBox> unsent_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Painter> Painter::ForSoftware(SDL_Renderer* target) {
    return std::make_unique<RendererPainter>(target);
}

std::unique_ptr<Painter> Painter::ForWindow(SDL_Window* window) {
    return std::make_unique<WindowPainter>(window);
}

}  // namespace engine
