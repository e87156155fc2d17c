#include "engine/render/FramePlan.h"

#include <array>
#include <chrono>
#include <climits>
#include <future>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>

#include "engine/core/Workers.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImagePainting.h"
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

/// The room of the plans that the painter is done with, which the next plans on the thread take up rather
/// than allocating it anew in every frame: the list of steps, and the buffers of small meshes, as confetti's.
class SpareSteps {
public:
    static SpareSteps& OfThisThread() {
        thread_local SpareSteps spare;
        return spare;
    }

    FramePlan TakePlan() { return std::exchange(plan_, {}); }

    Mesh TakeMesh() {
        if (meshes_.empty()) return {};
        Mesh mesh = std::move(meshes_.back());
        meshes_.pop_back();
        return mesh;
    }

    void Give(FramePlan plan) {
        for (PaintStep& step : plan) {
            Mesh& shape = step.Shape;
            if (meshes_.size() >= kMostMeshes || shape.Vertices.capacity() == 0 ||
                shape.Vertices.capacity() > kMostVertices) {
                continue;
            }
            shape.Vertices.clear();
            shape.Indices.clear();
            meshes_.push_back(std::move(shape));
        }
        // The images go now, so that what the plan held is not kept from the raster cache's eviction.
        plan.clear();
        if (plan.capacity() > plan_.capacity()) plan_ = std::move(plan);
    }

private:
    /// As many as a frame of confetti makes, each no larger than a feathered quad needs.
    static constexpr std::size_t kMostMeshes = 256, kMostVertices = 32;
    FramePlan plan_;
    std::vector<Mesh> meshes_;
};

/// Feathering sorts the edges of a mesh, which a long line would pay for in every frame although it seldom
/// changes. So the large meshes of the last plan are kept with their fringes, found again by what they were
/// made of: the mesh of the list, where it leads and how faded, which spares making them again as well. Small
/// ones, such as confetti, mostly change from frame to frame, and cost less to feather than to keep.
class Fringes {
public:
    /// A mesh in the target's pixels, feathered.
    struct Kept {
        Mesh Source;
        Affine ToTarget;
        float Alpha = 1;
        Mesh Feathered;
        /// All that it touches, unclipped.
        PixelBox Around;
        /// The plan being made has found it again.
        bool Taken = false;
    };

    static Fringes& OfThisThread() {
        thread_local Fringes fringes;
        return fringes;
    }

    void BeginPlan() {
        if (fresh_.empty()) return;
        std::swap(last_, fresh_);
        fresh_.clear();
        next_ = 0;
    }

    /// What the last plan made of `source` led and faded so, which the plan being made keeps; null if none
    /// or if it is too small to be kept.
    const Kept* Find(const Mesh& source, const Affine& toTarget, float alpha) {
        if (source.Vertices.size() < kLeastVertices) return nullptr;
        // The meshes come in the order of the last plan, so the search goes on from the last one found, and
        // only a little way: many small meshes that all change, like confetti, would otherwise each be
        // looked for among all.
        const std::size_t reach = std::min(last_.size(), kLookAhead);
        for (std::size_t looked = 0; looked < reach; ++looked) {
            Kept& kept = last_[(next_ + looked) % last_.size()];
            if (kept.Taken || kept.Alpha != alpha || kept.ToTarget != toTarget || kept.Source != source)
                continue;
            kept.Taken = true;
            next_ = (next_ + looked + 1) % last_.size();
            Kept& found = fresh_.emplace_back(std::move(kept));
            found.Taken = false;
            return &found;
        }
        return nullptr;
    }

    /// Feathers `mesh`, which is `source` so led and faded, and keeps it for the next plan if it is large.
    void Feather(Mesh& mesh, const Mesh& source, const Affine& toTarget, float alpha,
                 const PixelBox& around) {
        mesh.Feather(kFeatherWidth);
        if (source.Vertices.size() >= kLeastVertices)
            fresh_.push_back({source, toTarget, alpha, mesh, around});
    }

private:
    static constexpr std::size_t kLeastVertices = 64, kLookAhead = 16;
    std::vector<Kept> last_, fresh_;
    /// Where in `last_` to look first.
    std::size_t next_ = 0;
};

/// Where the states of a list lead.
struct Place {
    /// From the list's units to the target's pixels.
    Affine ToTarget;
    /// Multiplies every state's.
    float Alpha = 1;
    PixelBox Clip;

    static Place OnScreen(const PixelBox& screen) {
        return {{{1, 0}, {0, -1}, {0, float(screen.bottom)}}, 1, screen};
    }
};

/// What the large steps planned so far hide, from the front: a step that lies whole within it cannot be seen.
/// Only a few covers are kept, as a step is looked for in each.
class Hiders {
public:
    /// None are kept without `covers`.
    explicit Hiders(const CoverFinder* covers) : covers_(covers && *covers ? covers : nullptr) {}

    bool Hide(const PixelBox& bounds) const {
        return std::ranges::any_of(boxes_,
                                   [&](const PixelBox& box) { return box.Intersection(bounds) == bounds; });
    }

    /// Takes what `step` hides of all that is planned after it.
    void Add(const PaintStep& step) {
        if (!covers_ || boxes_.size() >= kMostBoxes || step.Bounds.Area() < kLeastArea) return;
        found_.clear();
        (*covers_)(step, step.Bounds, found_);
        for (const PixelBox& box : found_) {
            if (box.Area() >= kLeastArea && boxes_.size() < kMostBoxes) boxes_.push_back(box);
        }
    }

private:
    /// A cover smaller than a large button's is not worth a look for every step under it.
    static constexpr std::int64_t kLeastArea = 96 * 96;
    static constexpr std::size_t kMostBoxes = 8;
    const CoverFinder* covers_;
    std::vector<PixelBox> boxes_, found_;
};

/// Makes the step for one item.
class Planner {
public:
    Planner(const DrawList::State& state, const Place& place, RasterCache& cache, bool veiled,
            const Hiders* hiders = nullptr)
        : hiders_(hiders),
          cache_(cache),
          alpha_(state.Alpha * place.Alpha),
          faint_(veiled || alpha_ < 1),
          clip_(place.Clip),
          toTarget_(Straightened(place.ToTarget * state.ToScreen)) {
        if (state.Clip)
            clip_ = PixelBox::Nearest(place.ToTarget.Bounds(*state.Clip)).Intersection(place.Clip);
    }

    /// Where the items of a group that this planner places lead.
    Place Inside() const { return {toTarget_, alpha_, clip_}; }
    bool Faint() const { return faint_; }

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
        PaintStep step;
        Fringes& fringes = Fringes::OfThisThread();
        if (const Fringes::Kept* kept = fringes.Find(item.Shape, toTarget_, alpha_)) {
            step.Bounds = kept->Around.Intersection(clip_);
            if (step.Bounds.Empty()) return {};
            step.Shape = kept->Feathered;
        } else {
            const std::optional<PixelBox> around = ReachOf(item.Shape);
            if (!around) return {};
            step.Bounds = around->Intersection(clip_);
            if (step.Bounds.Empty()) return {};
            // Confetti that falls behind a panel costs neither a fringe nor room.
            if (!item.Picture && hiders_ && hiders_->Hide(step.Bounds)) return {};
            // With room for the fringe of a quad, which a small mesh that changes gets in every plan.
            step.Shape = SpareSteps::OfThisThread().TakeMesh();
            step.Shape.Vertices.reserve(2 * item.Shape.Vertices.size());
            step.Shape.Indices.reserve(5 * item.Shape.Indices.size());
            step.Shape = item.Shape;
            for (Vertex& vertex : step.Shape.Vertices)
                vertex = {toTarget_ * vertex.Position, Faded(vertex.Tint), {vertex.Uv.x, 1 - vertex.Uv.y}};
            fringes.Feather(step.Shape, item.Shape, toTarget_, alpha_, *around);
        }
        if (item.Picture) {
            const Artwork art{item.Picture};
            const Vec2 scale = art.Snap(glm::min(item.SpriteSize * ScaleOf(toTarget_), kMaxMeshTextureSide));
            step.Image = cache_.Get(art, {scale, scale, kUnitSquare, faint_});
            // Untextured, it would show as a patch of its tint.
            if (!step.Image) return {};
        }
        return step;
    }

    /// Groups are planned by `ItemPlanner`.
    PaintStep operator()(const DrawList::GroupItem& /*item*/) const { return {}; }

    PaintStep operator()(const DrawList::UpcomingItem& item) const {
        const Artwork art{item.Picture};
        const Rect& area = item.Area;
        const Affine wanted = toTarget_ * Affine{{area.width, 0}, {0, -area.height}, {area.x, area.Max().y}};
        cache_.Prefetch(art, art.Snap(ScaleOf(wanted)));
        return {};
    }

private:
    Color Faded(Color tint) const { return tint.WithAlpha(Clamp01(tint.a * alpha_)); }

    /// All that `shape`, led to the target and feathered, touches of it, unclipped; nothing when a corner is
    /// not finite.
    std::optional<PixelBox> ReachOf(const Mesh& shape) const {
        Vec2 min(INFINITY), max(-INFINITY);
        for (const Vertex& vertex : shape.Vertices) {
            const Vec2 at = toTarget_ * vertex.Position;
            if (!std::isfinite(at.x + at.y)) return std::nullopt;
            min = glm::min(min, at);
            max = glm::max(max, at);
        }
        return PixelBox::Around(Rect::Between(min - kFeatherWidth, max + kFeatherWidth));
    }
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

    const Hiders* hiders_;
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

/// What a group of the last plans held, at the scale of the target, with the picture of it if it got one.
struct GroupPicture {
    /// The group's steps, in the picture's pixels.
    FramePlan Contents;
    Affine Placement;
    /// The picture, cut down to what shows of it and a pixel of transparency around that.
    struct Cut {
        std::shared_ptr<Rendition> Picture;
        /// Corners of an octagon around the centres of the picture's pixels that show: a round group's
        /// place stays nearly as small when it turns.
        std::array<Vec2, 8> Outline{};
        /// Where the picture's top left lies among the group's pixels.
        Vec2 Offset{0};
    };
    Cut Picture;
    /// The picture, being painted on a worker.
    Work<Cut> Painting;
};

/// The octagon around the pixels of `raster` that are not transparent, or nothing when none is.
std::array<Vec2, 8> OutlineOf(const Raster& raster) {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    int leastSum = INT_MAX, mostSum = INT_MIN, leastDifference = INT_MAX, mostDifference = INT_MIN;
    for (int y = 0; y < raster.Height; ++y) {
        const std::uint32_t* row = raster.Pixels.data() + std::size_t(y) * raster.Width;
        int first = 0, last = raster.Width - 1;
        while (first <= last && row[first] == 0) ++first;
        while (last >= first && row[last] == 0) --last;
        if (first > last) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
        leastSum = std::min(leastSum, first + y);
        mostSum = std::max(mostSum, last + y);
        leastDifference = std::min(leastDifference, first - y);
        mostDifference = std::max(mostDifference, last - y);
    }
    if (left > right) return {};
    const auto at = [](int x, int y) { return Vec2(float(x) + 0.5f, float(y) + 0.5f); };
    return {at(left, leastSum - left),    at(left, left - leastDifference),
            at(right, mostSum - right),   at(right, right - mostDifference),
            at(leastSum - top, top),      at(top + mostDifference, top),
            at(mostSum - bottom, bottom), at(bottom + leastDifference, bottom)};
}

/// The groups of the last plan, so that a group that only turns or moves is painted into a picture once and
/// then placed as one. Kept beside the plan rather than in the raster cache, since a picture is of no use
/// once its group has changed.
class GroupPictures {
public:
    static GroupPictures& OfThisThread() {
        thread_local GroupPictures pictures;
        return pictures;
    }

    /// A picture goes as soon as a plan no longer shows its group, and the art that its contents hold with
    /// it.
    void BeginPlan() { last_ = std::exchange(fresh_, {}); }
    /// The plan is made again: what the first try kept does not count.
    void Replan() { fresh_.clear(); }
    /// Keeps a group that `PictureFor` found changed, so that the next plans find it.
    void Keep(FramePlan contents, const Affine& placement) {
        fresh_.push_back({std::move(contents), placement});
    }

    /// The picture of `contents` if it only moved since the last plan, made if it must; null when the
    /// group changed, or rests unless `atRest`, and is then better drawn as it is. Good until the next call.
    /// A group that changed is not kept for the next plans unless it is given to `Keep`.
    const GroupPicture* PictureFor(const FramePlan& contents, const Affine& placement, PixelBox size,
                                   bool atRest = false) {
        const auto kept = std::ranges::find(last_, contents, &GroupPicture::Contents);
        if (kept == last_.end()) return nullptr;
        const bool moved = kept->Placement != placement;
        GroupPicture& group = fresh_.emplace_back(std::move(*kept));
        last_.erase(kept);
        group.Placement = placement;
        // The picture is painted on a worker, which reads only finished pixels, while the group is drawn as
        // it is. A group that turns is painted while it rests too, so that the first frames of its turn find
        // the picture ready; one on whole pixels only once it moves. A graphics card turns a picture for
        // nothing, and has taken the pixels of what it drew.
        const bool drawnByCard = std::ranges::any_of(
            group.Contents, [](const PaintStep& step) { return step.Image && step.Image->Texture; });
        if ((moved || !atRest) && !group.Picture.Picture && !group.Painting.valid() && !drawnByCard) {
            group.Painting = StartWork(Paint, group.Contents, size);
        }
        if (group.Painting.valid() &&
            group.Painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            group.Picture = group.Painting.get();
        }
        return (moved || atRest) && group.Picture.Picture ? &group : nullptr;
    }

private:
    static GroupPicture::Cut Paint(const FramePlan& contents, PixelBox size) {
        Raster whole(size.Width(), size.Height());
        PaintSteps(contents, whole);
        // The steps' bounds hold more than shows, as those of a turned slice do: a turning picture costs what
        // it holds, in memory and in what is read.
        PixelBox shows;
        for (int y = 0; y < whole.Height; ++y) {
            const std::uint32_t* row = whole.Pixels.data() + std::size_t(y) * whole.Width;
            int first = 0, last = whole.Width;
            while (first < last && row[first] == 0) ++first;
            while (last > first && row[last - 1] == 0) --last;
            if (first < last) shows = shows.Union({first, y, last, y + 1});
        }
        const PixelBox kept =
            PixelBox{shows.left - 1, shows.top - 1, shows.right + 1, shows.bottom + 1}.Intersection(size);
        auto picture = std::make_shared<Rendition>();
        picture->Scale = Vec2(1);
        picture->Window = {0, 0, kept.Width(), kept.Height()};
        picture->Pixels = Raster(std::max(kept.Width(), 0), std::max(kept.Height(), 0));
        for (int y = 0; y < picture->Pixels.Height; ++y) {
            const auto from = whole.Pixels.begin() + std::ptrdiff_t(y + kept.top) * whole.Width + kept.left;
            std::copy(from, from + kept.Width(),
                      picture->Pixels.Pixels.begin() + std::ptrdiff_t(y) * picture->Pixels.Width);
        }
        const std::array<Vec2, 8> outline = OutlineOf(picture->Pixels);
        return {std::move(picture), outline, Vec2(kept.left, kept.top)};
    }

    std::vector<GroupPicture> last_, fresh_;
};

/// Plans items from the front, so that what is hidden is not even rasterised.
class ItemPlanner {
public:
    ItemPlanner(FramePlan& plan, const PixelBox& screen, RasterCache& cache, bool veiled = false,
                const CoverFinder* covers = nullptr)
        : plan_(plan), screen_(screen), cache_(cache), veiled_(veiled), hiders_(covers) {}

    /// Nothing behind can be seen.
    bool Covered() const {
        return !plan_.empty() && plan_.back().Bounds == screen_ && plan_.back().IsOpaque();
    }

    void Plan(const DrawList& list, const Place& place) {
        for (const DrawList::Item& item : list.Items() | std::views::reverse) {
            if (Covered()) return;
            const Planner planner(item.Where, place, cache_, veiled_, &hiders_);
            if (!planner.HasArea()) continue;
            if (const auto* group = std::get_if<DrawList::GroupItem>(&item.What)) {
                PlanGroup(*group, planner);
                continue;
            }
            PaintStep step = std::visit(planner, item.What);
            veiled_ |=
                step.Bounds == screen_ && step.Tint.a >= kVeilAlpha && (!step.Image || step.Image->Opaque);
            if (step.Bounds.Empty() || hiders_.Hide(step.Bounds) || JoinFill(step)) continue;
            plan_.push_back(std::move(step));
            hiders_.Add(plan_.back());
        }
    }

private:
    /// Lays a fill of a colour under the step above it when that is a fill of the same box, as a pop-up's
    /// scrim over the table's cover: the pixels there are then blended once. Answers whether it did.
    bool JoinFill(const PaintStep& below) {
        if (plan_.empty() || below.Image || !below.Shape.Indices.empty()) return false;
        PaintStep& above = plan_.back();
        if (above.Image || !above.Shape.Indices.empty() || above.Bounds != below.Bounds) return false;
        const Color upper = above.Tint, lower = below.Tint;
        // What is opaque stays so, whatever the rounding of the sum.
        const float alpha = std::max(upper.a, lower.a) >= 1 ? 1 : upper.a + lower.a * (1 - upper.a);
        if (!(alpha > 0)) return false;
        const auto channel = [&](float up, float low) {
            return Clamp01((up * upper.a + low * lower.a * (1 - upper.a)) / alpha);
        };
        above.Tint = {channel(upper.r, lower.r), channel(upper.g, lower.g), channel(upper.b, lower.b),
                      Clamp01(alpha)};
        return true;
    }

    /// A group that turns or moves while it stays the same is placed as one picture, drawn upright at the
    /// target's scale; otherwise its items are planned as any others. A group on whole pixels is planned
    /// from its own origin, which then lies on the nearest whole pixel of the target, picture or not.
    void PlanGroup(const DrawList::GroupItem& group, const Planner& planner) {
        const DrawList& contents = *group.Contents;
        const Place inside = planner.Inside();
        const Affine& map = inside.ToTarget;
        const bool onWholePixels =
            group.OnWholePixels && map.xAxis.y == 0 && map.yAxis.x == 0 && inside.Alpha >= 1;
        const float turn = map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x;
        // Rounded, so that a turn's rounding errors leave the picture as it was.
        const auto snapped = [](Vec2 axis) { return std::round(glm::length(axis) * 4096) / 4096; };
        const float width = snapped(map.xAxis), height = snapped(map.yAxis);
        const Affine upright = onWholePixels ? Affine{map.xAxis, map.yAxis}
                                             : Affine{{width, 0}, {0, std::copysign(height, turn)}};

        FramePlan steps;
        constexpr int kFar = 1 << 20;
        const PixelBox far{-kFar, -kFar, kFar, kFar};
        ItemPlanner(steps, far, cache_, planner.Faint()).Plan(contents, {upright, 1, far});
        std::ranges::reverse(steps);
        PixelBox used;
        for (const PaintStep& step : steps) used = used.Union(step.Bounds);
        if (used.Empty()) return;
        // A pixel of transparency all round keeps the filter from reading past the picture.
        const Vec2 shift = Vec2(1) - Vec2(used.left, used.top);
        const Affine moved{.origin = shift};
        for (PaintStep& step : steps) {
            step.Bounds = {step.Bounds.left + int(shift.x), step.Bounds.top + int(shift.y),
                           step.Bounds.right + int(shift.x), step.Bounds.bottom + int(shift.y)};
            step.Placement = moved * step.Placement;
            for (Vertex& vertex : step.Shape.Vertices) vertex.Position += shift;
        }
        const PixelBox size{0, 0, used.Width() + 2, used.Height() + 2};
        const Affine placement = onWholePixels ? Affine{.origin = glm::floor(map.origin + 0.5f) - shift}
                                               : map * upright.Inverse() * Affine{.origin = -shift};
        GroupPictures& pictures = GroupPictures::OfThisThread();
        const GroupPicture* picture = pictures.PictureFor(steps, placement, size, onWholePixels);
        // Only a group that is drawn as it is needs its steps beside those kept.
        if (!picture && onWholePixels) {
            pictures.Keep(steps, placement);
            return Lay(std::move(steps), placement.origin, inside.Clip);
        }
        if (!picture) {
            pictures.Keep(std::move(steps), placement);
            return Plan(contents, inside);
        }

        // Where the group shows: around its outline, with room for the pixels' own width and the filter.
        const GroupPicture::Cut& cut = picture->Picture;
        const Affine at = placement * Affine{.origin = cut.Offset};
        if (onWholePixels) {
            const Vec2 picked(float(cut.Picture->Pixels.Width), float(cut.Picture->Pixels.Height));
            const PixelBox bounds =
                PixelBox::Nearest(at.Bounds(Rect::Between({0, 0}, picked))).Intersection(inside.Clip);
            if (!bounds.Empty() && cut.Outline != std::array<Vec2, 8>{})
                plan_.push_back({bounds, Color{}, cut.Picture, at});
            return;
        }
        Vec2 min(INFINITY), max(-INFINITY);
        for (const Vec2 corner : cut.Outline) {
            min = glm::min(min, at * corner);
            max = glm::max(max, at * corner);
        }
        const float reach = 1 + 0.71f * std::max(glm::length(placement.xAxis), glm::length(placement.yAxis));
        const PixelBox bounds =
            PixelBox::Around(Rect::Between(min - reach, max + reach)).Intersection(inside.Clip);
        if (bounds.Empty() || cut.Outline == std::array<Vec2, 8>{}) return;
        plan_.push_back({bounds, Color{}.WithAlpha(inside.Alpha), cut.Picture, at});
    }

    /// Adds `steps`, which run from the back, moved by `by` whole pixels and clipped.
    void Lay(FramePlan steps, Vec2 by, const PixelBox& clip) {
        const int x = int(by.x), y = int(by.y);
        for (PaintStep& step : steps | std::views::reverse) {
            step.Bounds = PixelBox{step.Bounds.left + x, step.Bounds.top + y, step.Bounds.right + x,
                                   step.Bounds.bottom + y}
                              .Intersection(clip);
            if (step.Bounds.Empty()) continue;
            step.Placement = Affine{.origin = by} * step.Placement;
            for (Vertex& vertex : step.Shape.Vertices) vertex.Position += by;
            plan_.push_back(std::move(step));
        }
    }

    FramePlan& plan_;
    PixelBox screen_;
    RasterCache& cache_;
    bool veiled_;
    Hiders hiders_;
};

FramePlan PlanItems(const DrawList& list, const PixelBox& screen, RasterCache& cache,
                    const CoverFinder& covers) {
    FramePlan plan = SpareSteps::OfThisThread().TakePlan();
    plan.reserve(list.Items().size() + 1);
    ItemPlanner planner(plan, screen, cache, false, &covers);
    planner.Plan(list, Place::OnScreen(screen));
    if (!planner.Covered()) plan.push_back({screen, Color::Hex(0x000000)});
    std::ranges::reverse(plan);
    return plan;
}

/// What a box costs beyond its pixels, in pixels painted: sending one more rectangle to the display, and the
/// pieces it cuts each step of the plan into.
constexpr std::int64_t kBoxPixels = 256;
constexpr std::int64_t kStepPixels = 2;
/// Beyond this many boxes, the cost of a box is taken as twice as high, until there are fewer.
constexpr std::size_t kMostBoxes = 128;

/// The pixels that joining two boxes paints beyond theirs, less what a box costs.
std::int64_t JoinCost(const PixelBox& a, const PixelBox& b, std::int64_t boxCost) {
    return a.Union(b).Area() - a.Area() - b.Area() - boxCost;
}

/// Joins boxes wherever one costs less than two, so that many small changes far apart stay many small boxes,
/// and then cuts what still overlaps out of the later ones.
std::vector<PixelBox> MergedBoxes(std::vector<PixelBox> boxes, std::int64_t boxCost) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    // Every pair is weighed, many times over when boxes grow, so each box keeps its area beside it; none is
    // empty, so a union needs no care for one.
    struct Sized {
        PixelBox box;
        std::int64_t area;
    };
    static thread_local std::vector<Sized> sized;
    sized.clear();
    for (const PixelBox& box : boxes) sized.push_back({box, box.Area()});
    for (;; boxCost *= 2) {
        for (std::size_t a = 0; a < sized.size(); ++a) {
            // A box that has grown may now be worth joining to those before it as well.
            for (std::size_t b = 0; b < sized.size(); ++b) {
                const PixelBox &one = sized[a].box, &other = sized[b].box;
                const PixelBox both{std::min(one.left, other.left), std::min(one.top, other.top),
                                    std::max(one.right, other.right), std::max(one.bottom, other.bottom)};
                if (b == a || both.Area() - sized[a].area - sized[b].area - boxCost > 0) continue;
                sized[a] = {both, both.Area()};
                sized.erase(sized.begin() + std::ptrdiff_t(b));
                if (b < a) --a;
                b = std::size_t(-1);
            }
        }
        if (sized.size() <= kMostBoxes) break;
    }
    boxes.clear();
    for (const Sized& box : sized) boxes.push_back(box.box);

    std::vector<PixelBox> apart, parts, rest;
    for (const PixelBox& box : boxes) {
        parts.assign(1, box);
        for (const PixelBox& laid : apart) {
            // The parts lie within the box, so most boxes laid need no look at them.
            if (laid.Intersection(box).Empty()) continue;
            rest.clear();
            for (const PixelBox& part : parts) AddOutside(part, laid, rest);
            std::swap(parts, rest);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    return apart;
}

/// Takes out of each of `changed` what a step of `kept` above it hides, as `covers` finds; `under` tells how
/// many of `kept` lie under each box.
void LeaveOutCovered(std::span<const PaintStep* const> kept, const CoverFinder& covers,
                     std::vector<PixelBox>& changed, std::vector<std::size_t>& under) {
    static thread_local std::vector<PixelBox> hidden, parts, rest, left;
    static thread_local std::vector<std::size_t> leftUnder;
    // A disc that turns in place gives the same bands twice, for where it was and where it is; each is cut
    // once, as for the one of them that the fewest steps lie above.
    static thread_local std::vector<std::pair<PixelBox, std::size_t>> sorted;
    sorted.clear();
    for (std::size_t box = 0; box < changed.size(); ++box) sorted.emplace_back(changed[box], under[box]);
    const auto order = [](const std::pair<PixelBox, std::size_t>& a,
                          const std::pair<PixelBox, std::size_t>& b) {
        const auto& [one, oneUnder] = a;
        const auto& [other, otherUnder] = b;
        return std::tie(one.top, one.left, one.bottom, one.right, otherUnder) <
               std::tie(other.top, other.left, other.bottom, other.right, oneUnder);
    };
    std::ranges::sort(sorted, order);
    changed.clear();
    under.clear();
    for (const auto& [box, count] : sorted) {
        if (!changed.empty() && changed.back() == box) continue;
        changed.push_back(box);
        under.push_back(count);
    }
    // Most steps lie beside all the boxes, which one look at their extents tells.
    PixelBox extents;
    for (const PixelBox& box : changed) extents = extents.Union(box);
    for (std::size_t above = kept.size(); above-- > 0;) {
        const PaintStep& step = *kept[above];
        if (step.Bounds.Intersection(extents).Empty()) continue;
        PixelBox near;
        for (std::size_t box = 0; box < changed.size(); ++box) {
            if (under[box] <= above) near = near.Union(changed[box].Intersection(step.Bounds));
        }
        if (near.Empty()) continue;
        hidden.clear();
        covers(step, near, hidden);
        if (hidden.empty()) continue;
        left.clear();
        leftUnder.clear();
        for (std::size_t box = 0; box < changed.size(); ++box) {
            parts.assign(1, changed[box]);
            if (under[box] <= above) {
                for (const PixelBox& cover : hidden) {
                    if (cover.Intersection(changed[box]).Empty()) continue;
                    rest.clear();
                    for (const PixelBox& part : parts) AddOutside(part, cover, rest);
                    std::swap(parts, rest);
                }
            }
            left.insert(left.end(), parts.begin(), parts.end());
            leftUnder.resize(left.size(), under[box]);
        }
        changed.assign(left.begin(), left.end());
        under.assign(leftUnder.begin(), leftUnder.end());
    }
}

}  // namespace

FramePlan PlanFrame(const DrawList& list, int width, int height, RasterCache& cache,
                    const CoverFinder& covers) {
    const PixelBox screen{0, 0, width, height};
    // When there is more to rasterise, workers do it all at once, and a second pass waits for the slowest
    // of them rather than for their sum.
    cache.BeginLookAhead();
    Fringes::OfThisThread().BeginPlan();
    GroupPictures::OfThisThread().BeginPlan();
    FramePlan plan = PlanItems(list, screen, cache, covers);
    if (cache.EndLookAhead()) {
        Fringes::OfThisThread().BeginPlan();
        GroupPictures::OfThisThread().Replan();
        RecyclePlan(std::move(plan));
        plan = PlanItems(list, screen, cache, covers);
    }
    return plan;
}

std::optional<FramePlan> PlanFrameUnlessWaiting(const DrawList& list, int width, int height,
                                                RasterCache& cache, const CoverFinder& covers) {
    cache.BeginLookAhead();
    Fringes::OfThisThread().BeginPlan();
    GroupPictures::OfThisThread().BeginPlan();
    FramePlan plan = PlanItems(list, {0, 0, width, height}, cache, covers);
    if (cache.EndLookAhead()) {
        RecyclePlan(std::move(plan));
        return std::nullopt;
    }
    return plan;
}

void RecyclePlan(FramePlan plan) {
    SpareSteps::OfThisThread().Give(std::move(plan));
}

std::vector<PixelBox> ChangedRegions(const FramePlan& before, const FramePlan& after,
                                     const CoverFinder& covers) {
    std::span<const PaintStep> old = before, fresh = after;
    while (!old.empty() && !fresh.empty() && old.front() == fresh.front()) {
        old = old.subspan(1);
        fresh = fresh.subspan(1);
    }
    while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
        old = old.first(old.size() - 1);
        fresh = fresh.first(fresh.size() - 1);
    }
    // The steps above all that changed.
    const std::size_t above = after.size() - std::size_t(fresh.data() - after.data()) - fresh.size();

    const std::int64_t boxCost = kBoxPixels + kStepPixels * std::int64_t(after.size());
    std::vector<PixelBox> changed;
    // The steps that both plans keep, from the bottom, and for each changed box how many of them lie under
    // it.
    std::vector<const PaintStep*> kept;
    std::vector<std::size_t> under;
    // A turned disc touches only what lies around its middle.
    const auto add = [&](std::span<const PaintStep> steps) {
        for (const PaintStep& step : steps) {
            if (!AddTurnedReach(step, changed)) changed.push_back(step.Bounds);
        }
        under.resize(changed.size(), kept.size());
    };
    // Steps that both plans have in the same order look the same outside the boxes of all the others. A step
    // is looked for only a little way ahead, which finds what a few insertions or removals have shifted.
    static constexpr std::size_t kLookAhead = 8;
    // Where `step` lies in `in`, or `in.size()` when it is not within reach.
    const auto find = [](std::span<const PaintStep> in, const PaintStep& step) {
        const std::span<const PaintStep> near = in.first(std::min(in.size(), kLookAhead));
        const auto found = std::ranges::find(near, step);
        return found == near.end() ? in.size() : std::size_t(found - near.begin());
    };
    while (!old.empty() && !fresh.empty()) {
        if (old.front() == fresh.front()) {
            kept.push_back(&fresh.front());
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
            if (IsTurnedAsItIs(old.front()) || IsTurnedAsItIs(fresh.front())) {
                add(old.first(1));
                add(fresh.first(1));
            } else if (JoinCost(was, is, boxCost) <= 0) {
                changed.push_back(was.Union(is));
                under.push_back(kept.size());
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
    if (covers) {
        for (const PaintStep& step : std::span(after).last(above)) kept.push_back(&step);
        LeaveOutCovered(kept, covers, changed, under);
    }
    return MergedBoxes(std::move(changed), boxCost);
}

}  // namespace engine
