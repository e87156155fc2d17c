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

/// At most this many boxes; beyond, those whose union wastes least are joined.
constexpr std::size_t kMostBoxes = 12;
/// Two boxes are joined when their union is at most this much larger than the two of them.
constexpr float kJoinSlack = 1.25f;
constexpr std::int64_t kJoinSlackPixels = 64 * 64;

std::int64_t JoinCost(const PixelBox& a, const PixelBox& b) {
    return a.Union(b).Area() - a.Area() - b.Area();
}

bool ShouldJoin(const PixelBox& a, const PixelBox& b) {
    const std::int64_t both = a.Area() + b.Area();
    return !a.Intersection(b).Empty() ||
           a.Union(b).Area() <= std::max(std::int64_t(float(both) * kJoinSlack), both + kJoinSlackPixels);
}

/// Joins boxes until none overlaps another and there are few.
std::vector<PixelBox> MergedBoxes(std::vector<PixelBox> boxes) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (!ShouldJoin(boxes[a], boxes[b])) continue;
                boxes[a] = boxes[a].Union(boxes[b]);
                boxes.erase(boxes.begin() + std::ptrdiff_t(b));
                b = a;
                joined = true;
            }
        }
        if (joined || boxes.size() <= kMostBoxes) continue;
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (JoinCost(boxes[a], boxes[b]) < JoinCost(boxes[cheapest.first], boxes[cheapest.second]))
                    cheapest = {a, b};
            }
        }
        boxes[cheapest.first] = boxes[cheapest.first].Union(boxes[cheapest.second]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(cheapest.second));
        joined = true;
    }
    return boxes;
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
            add(old.first(1));
            add(fresh.first(1));
            old = old.subspan(1);
            fresh = fresh.subspan(1);
        }
    }
    add(old);
    add(fresh);
    return MergedBoxes(std::move(changed));
}

}  // namespace engine
