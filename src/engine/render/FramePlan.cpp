#include "engine/render/FramePlan.h"

#include <ranges>
#include <span>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/RasterCache.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};
constexpr float kFeatherWidth = 1;
constexpr float kMaxMeshTextureSide = 2048;
/// Pixels a side up to which a squashed artwork is rasterised at its unsquashed size.
constexpr float kMaxRestingSide = 1024;
/// The alpha from which something that covers the screen all but hides what lies behind it.
constexpr float kVeilAlpha = 0.75f;

Vec2 ScaleOf(const Affine& map) {
    return {glm::length(map.xAxis), glm::length(map.yAxis)};
}

/// Takes out the rounding errors of a half or full turn.
Affine Straightened(Affine map) {
    constexpr float kTolerance = 1e-5f;
    if (std::abs(map.xAxis.y) < kTolerance * std::abs(map.xAxis.x)) map.xAxis.y = 0;
    if (std::abs(map.yAxis.x) < kTolerance * std::abs(map.yAxis.y)) map.yAxis.x = 0;
    return map;
}

/// Feathering sorts the edges of a mesh, which a long line would pay for in every frame although it seldom
/// changes. So the large meshes of the last plan are kept with their fringes.
class Fringes {
public:
    static Fringes& OfThisThread() {
        thread_local Fringes fringes;
        return fringes;
    }

    void BeginPlan() {
        if (!fresh_.empty()) last_ = std::exchange(fresh_, {});
    }

    void Feather(Mesh& mesh) {
        if (mesh.Vertices.size() < kLeastVertices) return mesh.Feather(kFeatherWidth);
        const auto kept = std::ranges::find(last_, mesh, &std::pair<Mesh, Mesh>::first);
        if (kept != last_.end()) {
            mesh = fresh_.emplace_back(std::move(*kept)).second;
            last_.erase(kept);
            return;
        }
        Mesh plain = mesh;
        mesh.Feather(kFeatherWidth);
        fresh_.emplace_back(std::move(plain), mesh);
    }

private:
    static constexpr std::size_t kLeastVertices = 64;
    std::vector<std::pair<Mesh, Mesh>> last_, fresh_;
};

/// Makes the step for one item.
class Planner {
public:
    Planner(const DrawList::State& state, const PixelBox& screen, RasterCache& cache, bool veiled)
        : cache_(cache), alpha_(state.Alpha), faint_(veiled || state.Alpha < 1), clip_(screen) {
        const Affine flip{{1, 0}, {0, -1}, {0, screen.bottom}};
        toTarget_ = Straightened(flip * state.ToScreen);
        if (state.Clip) clip_ = PixelBox::Nearest(flip.Bounds(*state.Clip)).Intersection(screen);
    }

    /// Nothing has been flattened to a line, and every number is finite.
    bool HasArea() const {
        const float area = toTarget_.xAxis.x * toTarget_.yAxis.y - toTarget_.xAxis.y * toTarget_.yAxis.x;
        return std::isnormal(area) && std::isfinite(toTarget_.origin.x + toTarget_.origin.y);
    }

    PaintStep operator()(const DrawList::SpriteItem& item) const {
        const Rect& area = item.Area;
        if (!item.Picture) return PlanFill(area, item.Tint);
        const Artwork art{item.Picture, item.Sliced ? area.Size() : Vec2(0)};
        return PlanImage(art, {{area.width, 0}, {0, -area.height}, {area.x, area.Max().y}}, item.Tint);
    }

    PaintStep operator()(const DrawList::TextItem& item) const {
        if (item.Layout->Ink().Empty()) return {};
        Artwork art{.Text = item.Layout};
        Color tint = item.Tint;
        if (item.OutlineWidth > 0 && item.Outline.a > 0) {
            art.Outline = item.Outline;
            art.OutlineWidth = item.OutlineWidth;
        }
        // A text of one colour is kept in white, so that a change of colour rasterises nothing.
        if (art.OutlineWidth > 0 || item.Layout->HasColorTags()) {
            art.TextColor = tint.WithAlpha(1);
            tint = Color{}.WithAlpha(tint.a);
        }
        return PlanImage(art, {{1, 0}, {0, -1}, item.TopLeft}, tint);
    }

    PaintStep operator()(const DrawList::MeshItem& item) const {
        PaintStep step{.Shape = item.Shape};
        Vec2 min(INFINITY), max(-INFINITY);
        for (Vertex& vertex : step.Shape.Vertices) {
            vertex = {toTarget_ * vertex.Position, Faded(vertex.Tint), {vertex.Uv.x, 1 - vertex.Uv.y}};
            if (!std::isfinite(vertex.Position.x + vertex.Position.y)) return {};
            min = glm::min(min, vertex.Position);
            max = glm::max(max, vertex.Position);
        }
        step.Bounds =
            PixelBox::Around(Rect::Between(min - kFeatherWidth, max + kFeatherWidth)).Intersection(clip_);
        if (step.Bounds.Empty()) return {};
        Fringes::OfThisThread().Feather(step.Shape);
        if (item.Picture) {
            const Artwork art{item.Picture};
            const Vec2 scale = art.Snap(glm::min(item.SpriteSize * ScaleOf(toTarget_), kMaxMeshTextureSide));
            step.Image = cache_.Get(art, {scale, scale, kUnitSquare, faint_});
            // Untextured, it would show as a patch of its tint.
            if (!step.Image) return {};
        }
        return step;
    }

    PaintStep operator()(const DrawList::UpcomingItem& item) const {
        const Artwork art{item.Picture};
        const Rect& area = item.Area;
        const Affine wanted = toTarget_ * Affine{{area.width, 0}, {0, -area.height}, {area.x, area.Max().y}};
        cache_.Prefetch(art, art.Snap(ScaleOf(wanted)));
        return {};
    }

private:
    Color Faded(Color tint) const { return tint.WithAlpha(Clamp01(tint.a * alpha_)); }
    bool IsUpright() const { return toTarget_.xAxis.y == 0 && toTarget_.yAxis.x == 0; }

    PaintStep PlanFill(const Rect& area, Color tint) const {
        if (!IsUpright()) {
            DrawList::MeshItem quad;
            quad.Shape.AddQuad(area, tint);
            return (*this)(quad);
        }
        PixelBox box = PixelBox::Nearest(toTarget_.Bounds(area));
        // A hairline keeps a pixel.
        box.right = std::max(box.right, box.left + 1);
        box.bottom = std::max(box.bottom, box.top + 1);
        return {box.Intersection(clip_), Faded(tint)};
    }

    /// `toLocal` leads from the artwork's space to the item's units.
    PaintStep PlanImage(const Artwork& art, const Affine& toLocal, Color tint) const {
        const Affine wanted = toTarget_ * toLocal;
        const Vec2 scale = art.Snap(ScaleOf(wanted));
        const Affine snapped = IsUpright() ? OnWholePixels(art, wanted, scale) : wanted;
        const Rect seen = snapped.Bounds(art.Bounds()).Intersection(clip_.ToRect());
        if (!(seen.width > 0 && seen.height > 0)) return {};

        PaintStep step{.Tint = Faded(tint)};
        // A panel's own box never waits, or its contents would float without it.
        const bool canWait = (faint_ || tint.a < 1) && (art.SlicedSize == Vec2(0) || tint.a < 1);
        step.Image = cache_.Get(
            art, {scale, RestingScale(art, toLocal, scale), snapped.Inverse().Bounds(seen), canWait});
        if (!step.Image) return {};
        const Rendition& image = *step.Image;
        const Affine& shown = image.Scale == scale ? snapped : wanted;
        step.Placement = {shown.xAxis / image.Scale.x, shown.yAxis / image.Scale.y, shown.origin};
        step.Placement.origin = step.Placement * image.Window.ToRect().Min();

        const Vec2 size = image.Window.ToRect().Size();
        step.Bounds = IsUpright()
                          ? PixelBox::Nearest(step.Placement.Bounds(Rect::Between({0, 0}, size)))
                          : PixelBox::Around(step.Placement.Bounds(Rect::Between({-1, -1}, size + 1.f)));
        step.Bounds = step.Bounds.Intersection(clip_);
        return step;
    }

    /// A sprite keeps its centre and a text its corner, as nearly as whole pixels allow.
    static Affine OnWholePixels(const Artwork& art, const Affine& wanted, Vec2 scale) {
        Affine snapped{{std::copysign(scale.x, wanted.xAxis.x), 0},
                       {0, std::copysign(scale.y, wanted.yAxis.y)}};
        const Vec2 kept(art.Text ? 0 : 0.5f);
        snapped.origin = glm::floor(wanted * kept - snapped * kept + 0.51f);
        return snapped;
    }

    /// What is squashed, like a card that turns over, will probably be unsquashed soon.
    Vec2 RestingScale(const Artwork& art, const Affine& toLocal, Vec2 scale) const {
        const Vec2 zoom = ScaleOf(toTarget_);
        const Vec2 unsquashed = art.Snap(ScaleOf(toLocal) * std::max(zoom.x, zoom.y));
        const Vec2 size = art.Bounds().Size() * unsquashed;
        return std::max(size.x, size.y) <= kMaxRestingSide ? unsquashed : scale;
    }

    RasterCache& cache_;
    float alpha_;
    bool faint_;
    PixelBox clip_;
    Affine toTarget_;
};

}  // namespace

bool PaintStep::IsPlainCopy() const {
    return Placement == Affine{.origin = glm::round(Placement.origin)};
}

bool PaintStep::IsOpaque() const {
    return Shape.Indices.empty() && Tint.a >= 1 && (!Image || (Image->Opaque && IsUpright()));
}

namespace {

FramePlan PlanItems(const DrawList& list, const PixelBox& screen, RasterCache& cache) {
    FramePlan plan;
    plan.reserve(list.Items().size() + 1);
    const auto covered = [&] {
        return !plan.empty() && plan.back().Bounds == screen && plan.back().IsOpaque();
    };

    // From the front, so that what is hidden is not even rasterised.
    bool veiled = false;
    for (const DrawList::Item& item : list.Items() | std::views::reverse) {
        if (covered()) break;
        const Planner planner(item.Where, screen, cache, veiled);
        if (!planner.HasArea()) continue;
        PaintStep step = std::visit(planner, item.What);
        veiled |= step.Bounds == screen && step.Tint.a >= kVeilAlpha && (!step.Image || step.Image->Opaque);
        if (!step.Bounds.Empty()) plan.push_back(std::move(step));
    }
    if (!covered()) plan.push_back({screen, Color::Hex(0x000000)});
    std::ranges::reverse(plan);
    return plan;
}

/// What a box costs beyond its pixels, in pixels painted: sending one more rectangle to the display, and
/// walking the plan for it, step by step.
constexpr std::int64_t kBoxPixels = 256;
constexpr std::int64_t kStepPixels = 2;
/// Beyond this many boxes, the cost of a box is taken as twice as high, until there are fewer.
constexpr std::size_t kMostBoxes = 128;

/// The pixels that joining two boxes paints beyond theirs, less what a box costs.
std::int64_t JoinCost(const PixelBox& a, const PixelBox& b, std::int64_t boxCost) {
    return a.Union(b).Area() - a.Area() - b.Area() - boxCost;
}

/// Adds the parts of `box` that lie outside `hole`, at most four boxes.
void AddOutside(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& parts) {
    const PixelBox cut = box.Intersection(hole);
    if (cut.Empty()) return parts.push_back(box);
    for (const PixelBox& part : {PixelBox{box.left, box.top, box.right, cut.top},
                                 PixelBox{box.left, cut.bottom, box.right, box.bottom},
                                 PixelBox{box.left, cut.top, cut.left, cut.bottom},
                                 PixelBox{cut.right, cut.top, box.right, cut.bottom}}) {
        if (!part.Empty()) parts.push_back(part);
    }
}

/// Joins boxes wherever one costs less than two, so that many small changes far apart stay many small boxes,
/// and then cuts what still overlaps out of the later ones.
std::vector<PixelBox> MergedBoxes(std::vector<PixelBox> boxes, std::int64_t boxCost) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    for (;; boxCost *= 2) {
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            // A box that has grown may now be worth joining to those before it as well.
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (b == a || JoinCost(boxes[a], boxes[b], boxCost) > 0) continue;
                boxes[a] = boxes[a].Union(boxes[b]);
                boxes.erase(boxes.begin() + std::ptrdiff_t(b));
                if (b < a) --a;
                b = std::size_t(-1);
            }
        }
        if (boxes.size() <= kMostBoxes) break;
    }

    std::vector<PixelBox> apart, parts, rest;
    for (const PixelBox& box : boxes) {
        parts.assign(1, box);
        for (const PixelBox& laid : apart) {
            rest.clear();
            for (const PixelBox& part : parts) AddOutside(part, laid, rest);
            std::swap(parts, rest);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    return apart;
}

}  // namespace

FramePlan PlanFrame(const DrawList& list, int width, int height, RasterCache& cache) {
    const PixelBox screen{0, 0, width, height};
    // When there is more to rasterise, workers do it all at once, and a second pass waits for the slowest
    // of them rather than for their sum.
    cache.BeginLookAhead();
    Fringes::OfThisThread().BeginPlan();
    FramePlan plan = PlanItems(list, screen, cache);
    if (cache.EndLookAhead()) {
        Fringes::OfThisThread().BeginPlan();
        plan = PlanItems(list, screen, cache);
    }
    return plan;
}

std::optional<FramePlan> PlanFrameUnlessWaiting(const DrawList& list, int width, int height,
                                                RasterCache& cache) {
    cache.BeginLookAhead();
    Fringes::OfThisThread().BeginPlan();
    FramePlan plan = PlanItems(list, {0, 0, width, height}, cache);
    if (cache.EndLookAhead()) return std::nullopt;
    return plan;
}

std::vector<PixelBox> ChangedRegions(const FramePlan& before, const FramePlan& after) {
    std::span<const PaintStep> old = before, fresh = after;
    while (!old.empty() && !fresh.empty() && old.front() == fresh.front()) {
        old = old.subspan(1);
        fresh = fresh.subspan(1);
    }
    while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
        old = old.first(old.size() - 1);
        fresh = fresh.first(fresh.size() - 1);
    }

    const std::int64_t boxCost = kBoxPixels + kStepPixels * std::int64_t(after.size());
    std::vector<PixelBox> changed;
    const auto add = [&](std::span<const PaintStep> steps) {
        for (const PaintStep& step : steps) changed.push_back(step.Bounds);
    };
    // Steps that both plans have in the same order look the same outside the boxes of all the others. A step
    // is looked for only a little way ahead, which finds what a few insertions or removals have shifted.
    static constexpr std::size_t kLookAhead = 8;
    const auto find = [](std::span<const PaintStep> in, const PaintStep& step) {
        const std::size_t reach = std::min(in.size(), kLookAhead);
        return std::size_t(std::ranges::find(in.first(reach), step) - in.begin());
    };
    while (!old.empty() && !fresh.empty()) {
        if (old.front() == fresh.front()) {
            old = old.subspan(1);
            fresh = fresh.subspan(1);
        } else if (const std::size_t inserted = find(fresh, old.front()); inserted < fresh.size()) {
            add(fresh.first(inserted));
            fresh = fresh.subspan(inserted);
        } else if (const std::size_t removed = find(old, fresh.front()); removed < old.size()) {
            add(old.first(removed));
            old = old.subspan(removed);
        } else {
            // Most often the same thing a little moved, whose two places make one box.
            const PixelBox &was = old.front().Bounds, &is = fresh.front().Bounds;
            if (JoinCost(was, is, boxCost) <= 0) {
                changed.push_back(was.Union(is));
            } else {
                add(old.first(1));
                add(fresh.first(1));
            }
            old = old.subspan(1);
            fresh = fresh.subspan(1);
        }
    }
    add(old);
    add(fresh);
    return MergedBoxes(std::move(changed), boxCost);
}

}  // namespace engine
