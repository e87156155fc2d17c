/*
 * Takes a snapshot of the visible scene and the overlays, then answers questions about it by name
 * or text. The constructor walks the scene depth first through `Add`, which records visible
 * objects with the index of their parent, and then appends the overlay items. `Find` picks entries
 * through `Matches` and ranks them with `Reach`, which tries points against `Obstacle`. Names,
 * texts and areas stay as they were at construction, whereas `Obstacle` asks the pointer, the
 * camera and the overlays anew at each call.
 */
#include "app/Sight.h"

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "platform/desktop/OverlayStack.h"

namespace app {
namespace {

using namespace engine;

constexpr float kFaintestAlpha = 0.01f;
/// Fine enough to find the strip that shows of a card in a tight fan.
constexpr int kProbesEachWay = 15;

template <class T>
T* Live(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

std::string WithoutTags(std::string text) {
    for (const char* tag : {"<color=", "</color", "<b>", "</b>"}) {
        for (std::size_t start; (start = text.find(tag)) != std::string::npos;) {
            const std::size_t end = text.find('>', start);
            // A tag that never closes stays in the text; without this exit the same one would be
            // found for ever.
            if (end == std::string::npos) break;
            text.erase(start, end + 1 - start);
        }
    }
    return text;
}

std::string TextOf(const Object& object) {
    const Text* text = Live<Text>(object);
    if (!text || text->Tint.a < kFaintestAlpha) return "";
    return text->Style.RichText ? WithoutTags(text->Content) : text->Content;
}

std::optional<Rect> OwnArea(const Object& object) {
    Rect local = object.LocalRect();
    // A live collider replaces the object's rectangle, and a live sprite does so only where there
    // is no such collider.
    if (const auto* collider = Live<BoxCollider>(object)) {
        local = Rect::Around(collider->Offset, collider->Size);
    } else if (const auto* sprite = Live<SpriteRenderer>(object)) {
        local = Rect::Around({0, 0}, sprite->Size);
    }
    return local.Empty() ? std::nullopt : std::optional(LocalToScreen(object).Bounds(local));
}

std::string PathOf(const Object& object) {
    const Object* parent = object.Parent();
    // The topmost ancestor is left out: an object two levels below it, B in A, gives "A/B".
    return parent && parent->Parent() ? PathOf(*parent) + "/" + object.Name : object.Name;
}

/// The object whose handlers get a press on `object`.
const Object* ReceiverOf(const Object* object) {
    while (object && !object->Get<PointerHandler>()) object = object->Parent();
    return object;
}

bool Related(const Object& a, const Object& b) {
    return a.IsWithin(b) || b.IsWithin(a);
}

std::optional<std::string> ObstacleInScene(const Object& object, Vec2 point) {
    const Object* receiver = ReceiverOf(&object);
    if (const Object* hit = Pointer::HitAt(point)) {
        // With a receiver, a hit elsewhere counts too if its press climbs to the same handlers, as
        // from a button's label to the button. Without one, only an ancestor or descendant will
        // do.
        const bool reached =
            receiver ? hit->IsWithin(object) || ReceiverOf(hit) == receiver : Related(*hit, object);
        return reached ? std::nullopt : std::optional("it is covered by " + PathOf(*hit));
    }
    if (receiver) return "the pointer passes through it";
    // Objects outside a canvas may be hidden by a collider that takes no presses, which the
    // pointer's own test above did not report.
    if (Camera::Main() && !object.GetInParents<Canvas>()) {
        const BoxCollider* hit = BoxCollider::At(Camera::Main()->ScreenToWorld(point));
        if (hit && !Related(hit->Owner(), object)) return "it is covered by " + PathOf(hit->Owner());
    }
    return std::nullopt;
}

// The mean itself may lie on a covered spot, so the answer is one of the points given: for (0,0),
// (10,0) and (0,10) the mean is (3.3,3.3) and the answer (0,0). `points` must not be empty.
Vec2 NearestToMiddle(const std::vector<Vec2>& points) {
    Vec2 middle{0};
    for (Vec2 point : points) middle += point / static_cast<float>(points.size());
    return std::ranges::min(points, {}, [&](Vec2 point) { return glm::distance(point, middle); });
}

}  // namespace

Sight::Sight(const platform::OverlayStack& overlays) : overlays_(overlays) {
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    for (const auto& root : Scenes::World().Children()) Add(*root, -1, screen, 1);
    for (const auto& placed : overlays.Items()) {
        things_.push_back({.Name = placed.Item.Name,
                           .Text = placed.Item.Text,
                           .Area = placed.Pixels,
                           .Covered = placed.Covered});
    }
}

std::optional<Rect> Sight::Add(Object& object, int parent, Rect clip, float alpha) {
    if (const auto* group = Live<CanvasGroup>(object)) alpha *= group->Alpha;
    // Alpha multiplies down the tree: groups of 0.1 and 0.05 make 0.005, which drops the object
    // and all below it.
    if (!object.ActiveSelf() || alpha < kFaintestAlpha) return std::nullopt;

    std::optional<Rect> area = OwnArea(object);
    if (area) area = area->Intersection(clip);
    // This comes before an empty area is dropped, so that children of a clipping object that is
    // out of view get its empty clip, not the wider one.
    if (area && Live<ClipRect>(object)) clip = *area;
    if (area && area->Empty()) area.reset();
    const bool hasOwnArea = area.has_value();

    // An index, because the children's entries may reallocate `things_` and leave a reference
    // dangling.
    const int index = static_cast<int>(things_.size());
    things_.push_back(
        {object, object.Name, hasOwnArea ? TextOf(object) : "", {}, parent, overlays_.HoldsGame()});
    for (const auto& child : object.Children()) {
        const auto part = Add(*child, index, clip, alpha);
        // Children are recorded in either case, but they widen the area only of an object that has
        // none of its own.
        if (!part || hasOwnArea) continue;
        area = area ? Rect::Between(glm::min(area->Min(), part->Min()), glm::max(area->Max(), part->Max()))
                    : part;
    }
    if (area) {
        things_[index].Area = *area;
    } else {
        // Without an area no child has kept an entry either, so the last entry is this object's.
        things_.pop_back();
    }
    return area;
}

bool Sight::Matches(const Thing& thing, std::string_view target) const {
    for (const std::string& own : {thing.Name, thing.Text}) {
        // An empty text would otherwise match an empty target, or any target that ends in '/'.
        if (own.empty()) continue;
        if (target == own) return true;
        if (!target.ends_with("/" + own)) continue;
        const std::string_view path = target.substr(0, target.size() - own.size() - 1);
        // For "Table/Pile/Card", a Card looks for an ancestor that matches "Table/Pile", and that
        // one for an ancestor that matches "Table". Levels between them may be skipped.
        for (int above = thing.Parent; above >= 0; above = things_[above].Parent) {
            if (Matches(things_[above], path)) return true;
        }
    }
    return false;
}

std::vector<const Sight::Thing*> Sight::Find(std::string_view target) const {
    std::vector<const Thing*> found;
    for (const Thing& thing : things_) {
        if (Matches(thing, target)) found.push_back(&thing);
    }
    if (found.size() > 1) {
        // A title may well read like the button below it.
        std::ranges::stable_partition(
            found, [](const Thing* thing) { return !thing->Object || ReceiverOf(thing->Object); });
        // The later partition weighs more, and both keep the order within their halves: reachable
        // things come first, and among equals those that take presses. Unreachable ones stay in
        // the list.
        std::ranges::stable_partition(found,
                                      [this](const Thing* thing) { return Reach(*thing).has_value(); });
    }
    return found;
}

std::optional<std::string> Sight::Obstacle(const Thing& thing, Vec2 point) const {
    if (thing.Covered) return "it is covered by an overlay";
    // An overlay item that is not covered counts as reachable at any point.
    if (!thing.Object) return std::nullopt;
    if (const auto button = overlays_.ButtonAt(point)) return "it is covered by " + button->Item.Name;
    return ObstacleInScene(*thing.Object, point);
}

std::optional<Vec2> Sight::Reach(const Thing& thing) const {
    if (!Obstacle(thing, thing.Area.Center())) return thing.Area.Center();
    std::vector<Vec2> open;
    for (int row = 0; row < kProbesEachWay; ++row) {
        for (int column = 0; column < kProbesEachWay; ++column) {
            // Probes sit in the middle of their cells, off the edges: across 150 pixels they fall
            // at 5, 15 and so on to 145, so an open strip over 10 pixels wide and of full height
            // is found.
            const Vec2 share = (Vec2(column, row) + 0.5f) / Vec2(kProbesEachWay);
            const Vec2 point = thing.Area.Min() + share * thing.Area.Size();
            if (!Obstacle(thing, point)) open.push_back(point);
        }
    }
    return open.empty() ? std::nullopt : std::optional(NearestToMiddle(open));
}

std::string Sight::Describe() const {
    std::string lines;
    for (const Thing& thing : things_) {
        for (int above = thing.Parent; above >= 0; above = things_[above].Parent) lines += "  ";
        // The debug format quotes and escapes the text, so that a line break in it does not split
        // the line.
        lines += thing.Text.empty() ? thing.Name : fmt::format("{} {:?}", thing.Name, thing.Text);
        const Rect& area = thing.Area;
        // Areas count y upwards from the bottom: on a screen 720 high, a top edge at 700 is
        // printed as 20.
        lines +=
            fmt::format(" [{},{} {}x{}]\n", std::lround(area.x), std::lround(Screen::Size().y - area.Max().y),
                        std::lround(area.width), std::lround(area.height));
    }
    return lines;
}

}  // namespace app
