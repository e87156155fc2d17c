#include "engine/render/Compose.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

/// One graphic or drawable, ready to be added, or a group of graphics drawn as one.
struct Item {
    Graphic* graphic;
    const Drawable* drawable;
    DrawList::State state;
    Rect rect;
    /// The group's graphics, among `Composer::inGroups_`, which count from the group's own units.
    std::size_t groupBegin = 0, groupEnd = 0;
    /// A drawable's `DrawnWith`, and from that object's units to the screen.
    const Object* with = nullptr;
    Affine withToScreen;
};

/// Within a hundredth of a pixel, which is what the rounding of the places of a canvas's parts comes to.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.Max().x >= inner.Max().x - kSlack && outer.Max().y >= inner.Max().y - kSlack;
}

/// Texts and mesh effects may reach somewhat beyond their rectangle, so only what is well away is left out.
bool IsFarOutOfSight(const Surroundings& at) {
    const Rect visible = at.VisibleArea();
    if (visible.Empty()) return true;
    if (at.rect.Empty()) return false;
    const Rect bounds = at.ToScreen().Bounds(at.rect);
    const Vec2 reach = bounds.Size() + std::max(bounds.width, bounds.height);
    return Rect::Around(bounds.Center(), reach).Intersection(visible).Empty();
}

class Composer {
public:
    void Compose(DrawList& list) {
        Collect();
        Sort();
        FindCover();
        std::span<const Entry> rest = order_;
        for (int pass = 0; pass < std::ssize(views_); ++pass) {
            list.Current = {};
            if (const auto& background = views_[pass].background) {
                list.AddSprite({}, Rect::Between({0, 0}, Screen::Size()), *background);
            }
            rest = DrawPass(list, pass, rest);
        }
        DrawPass(list, SortKey::kOverlay, rest);
        list.Current = {};
    }

private:
    struct View {
        bool drawsWorld;
        std::optional<Color> background;
        Affine worldToScreen;
    };
    using Entry = std::pair<SortKey, std::size_t>;

    /// Sorts `order_`, which holds the items as they were found. From frame to frame most keep their places,
    /// so the last frame's order is tried first: the order is the same, since no two entries are equal.
    void Sort() {
        if (lastOrder_.size() == order_.size()) {
            sorted_.clear();
            for (const std::size_t index : lastOrder_) sorted_.push_back(order_[index]);
            if (std::ranges::is_sorted(sorted_)) {
                std::swap(order_, sorted_);
                return;
            }
        }
        std::ranges::sort(order_);
        lastOrder_.clear();
        for (const Entry& entry : order_) lastOrder_.push_back(entry.second);
    }

    void Collect() {
        views_.clear();
        items_.clear();
        order_.clear();
        for (const Camera* camera : Camera::All()) {
            views_.push_back(camera->IsOn()
                                 ? View{camera->DrawsWorld, camera->Background, camera->WorldToScreen()}
                                 : View{});
        }
        inGroups_.clear();
        lastWith_ = nullptr;
        const bool worldHidden = WorldHidden();
        WalkScenes(
            [&](const Object& object, const Roles& roles, const Surroundings& at) {
                if (at.alpha <= 0) return false;
                // Nothing in the world shows: what lies on no canvas and holds none below is passed by.
                if (worldHidden && !at.rootCanvas && !roles.canvas) {
                    const Below* below = KnownBelow(object);
                    if (below && !(below->kinds & kLaidOut)) return false;
                }
                if (const CanvasGroup* group = IfEnabled(roles.group);
                    group && group->DrawnAsOne && !at.InWorld()) {
                    if (at.drawn && !IsFarOutOfSight(at)) AddGroup(group->Owner(), roles, at);
                    return false;
                }
                for (Graphic* graphic : roles.graphics) AddGraphic(*graphic, at);
                for (const Drawable* drawable : roles.drawables) AddDrawable(*drawable, at);
                return true;
            },
            kGraphics | kDrawables);
    }

    /// A plain rectangle of an opaque colour that fills the screen, unclipped, hides all that is drawn
    /// before it, as the table's cover under a pop-up that has stayed a while.
    static bool Covers(const Graphic& graphic, const Rect& rect, const DrawList::State& state) {
        // Every frame asks this of its items from the top, so where they lie is looked at first.
        const Affine& map = state.ToScreen;
        const Rect screen = Rect::Between({0, 0}, Screen::Size());
        if (state.Alpha < 1 || map.xAxis.y != 0 || map.yAxis.x != 0 || !Holds(map.Bounds(rect), screen))
            return false;
        if (state.Clip && !Holds(*state.Clip, screen)) return false;
        const auto* image = dynamic_cast<const Image*>(&graphic);
        if (!image || image->Picture || image->Tint.a < 1) return false;
        if (image->Mode == ImageMode::RadialFill && image->FillAmount < 1) return false;
        return std::ranges::none_of(RolesOf(image->Owner()).effects, &MeshEffect::Enabled);
    }

    /// Finds the cover nearest the top among the items, for the next frame to try.
    void FindCover() {
        cover_ = nullptr;
        for (const Entry& entry : order_ | std::views::reverse) {
            const Item& item = items_[entry.second];
            if (item.graphic && Covers(*item.graphic, item.rect, item.state)) {
                cover_ = item.graphic;
                return;
            }
        }
    }

    /// The last frame's cover still covers all, above all that the world draws: its place is tested anew,
    /// and every drawable's sorting order.
    bool WorldHidden() const {
        const Graphic* cover = cover_.Get();
        if (!cover || !cover->Enabled() || !cover->Owner().ActiveInHierarchy()) return false;
        const Surroundings at = Surroundings::Of(cover->Owner());
        if (!at.drawn || at.InWorld() || !Covers(*cover, at.rect, {at.ToScreen(), at.alpha, at.clip}))
            return false;
        int highest = std::numeric_limits<int>::min();
        for (const Drawable* drawable : Drawable::All()) highest = std::max(highest, drawable->SortingOrder);
        for (int pass = 0; pass < std::ssize(views_); ++pass) {
            if (!views_[pass].drawsWorld) continue;
            if (pass > at.key.pass || (pass == at.key.pass && highest >= at.key.sortingOrder)) return false;
        }
        return true;
    }

    void AddGraphic(Graphic& graphic, const Surroundings& at) {
        if (!graphic.Enabled() || !at.drawn || IsFarOutOfSight(at)) return;
        Add(at.key, {&graphic, nullptr, {at.ToScreen(), at.alpha, at.clip}, at.rect});
    }

    /// Collects the graphics of `object` and of all below it, placed in its own units.
    void AddGroup(const Object& object, const Roles& roles, const Surroundings& at) {
        Surroundings inside = at;
        inside.toWorld = inside.worldToScreen = {};
        inside.alpha = 1;
        inside.clip.reset();
        const std::size_t begin = inGroups_.size();
        const auto collect = [&](const Object&, const Roles& below, const Surroundings& place) {
            if (place.alpha <= 0) return false;
            for (Graphic* graphic : below.graphics) {
                if (graphic->Enabled())
                    inGroups_.push_back({graphic, nullptr, {place.ToScreen(), place.alpha}, place.rect});
            }
            return true;
        };
        collect(object, roles, inside);
        int count = at.treeOrder;
        WalkChildren(object, inside, count, collect, kGraphics);
        if (inGroups_.size() == begin) return;
        Add(at.key, {nullptr, nullptr, {at.ToScreen(), at.alpha, at.clip}, at.rect, begin, inGroups_.size()});
    }

    void AddDrawable(const Drawable& drawable, const Surroundings& at) {
        if (!drawable.Enabled()) return;
        if (!at.InWorld()) {
            if (at.drawn) Add(at.key, {nullptr, &drawable, {at.ToScreen(), at.alpha, at.clip}});
            return;
        }
        const Object* with = drawable.DrawnWith.Get();
        // What is drawn with an object, like a carried stack's cards and shadows with the lead card, names
        // the same one one after another, and nothing moves while the scenes are walked.
        if (with && with != lastWith_) {
            lastWith_ = with;
            lastWithToWorld_ = with->LocalToWorld();
        }
        for (int pass = 0; pass < std::ssize(views_); ++pass) {
            if (!views_[pass].drawsWorld) continue;
            const Affine& worldToScreen = views_[pass].worldToScreen;
            Add({pass, drawable.SortingOrder, -at.depth, at.treeOrder},
                {nullptr,
                 &drawable,
                 {worldToScreen * at.toWorld, at.alpha, at.clip},
                 {},
                 0,
                 0,
                 with,
                 with ? worldToScreen * lastWithToWorld_ : Affine{}});
        }
    }

    void Add(const SortKey& key, const Item& item) {
        order_.emplace_back(key, items_.size());
        items_.push_back(item);
    }

    /// Draws the leading entries that belong to `pass` and returns the others.
    std::span<const Entry> DrawPass(DrawList& list, int pass, std::span<const Entry> entries) const {
        for (; !entries.empty() && entries.front().first.pass == pass; entries = entries.subspan(1)) {
            const Item& item = items_[entries.front().second];
            if (item.groupEnd > item.groupBegin) {
                DrawGroup(list, item);
                continue;
            }
            if (item.with && !item.state.Clip) {
                entries = entries.subspan(DrawTogether(list, pass, entries) - 1);
                continue;
            }
            list.Current = item.state;
            Log::Guard(
                [&] { item.graphic ? item.graphic->Draw(list, item.rect) : item.drawable->Draw(list); });
        }
        return entries;
    }

    void DrawGroup(DrawList& list, const Item& group) const {
        DrawList contents;
        for (std::size_t index = group.groupBegin; index < group.groupEnd; ++index) {
            const Item& item = inGroups_[index];
            contents.Current = item.state;
            Log::Guard([&] { item.graphic->Draw(contents, item.rect); });
        }
        contents.Current = {};
        list.Current = group.state;
        list.AddGroup(std::move(contents));
    }

    /// Draws the leading entries that are drawn with the same object as one group, in its units, and
    /// answers how many they are.
    std::size_t DrawTogether(DrawList& list, int pass, std::span<const Entry> entries) const {
        const Item& first = items_[entries.front().second];
        const Affine toContents = first.withToScreen.Inverse();
        DrawList contents;
        std::size_t count = 0;
        for (; count < entries.size() && entries[count].first.pass == pass; ++count) {
            const Item& item = items_[entries[count].second];
            if (item.with != first.with || item.state.Clip) break;
            contents.Current = {toContents * item.state.ToScreen, item.state.Alpha};
            Log::Guard([&] { item.drawable->Draw(contents); });
        }
        contents.Current = {};
        list.Current = {first.withToScreen};
        list.AddGroup(std::move(contents), /*onWholePixels=*/true);
        return count;
    }

    std::vector<View> views_;
    /// What covered the screen in the last frame.
    Ref<Graphic> cover_;
    std::vector<Item> items_;
    std::vector<Item> inGroups_;
    std::vector<Entry> order_, sorted_;
    /// The object that drawables were last found drawn with, and from its units to the world.
    const Object* lastWith_ = nullptr;
    Affine lastWithToWorld_;
    /// The items' indices in the order in which the last sort put them.
    std::vector<std::size_t> lastOrder_;
};

}  // namespace

void ComposeFrame(DrawList& list) {
    // The buffers are kept from frame to frame, and taken out while in use in case a graphic composes too.
    static Composer spare;
    Composer composer = std::move(spare);
    composer.Compose(list);
    spare = std::move(composer);
}

}  // namespace engine
