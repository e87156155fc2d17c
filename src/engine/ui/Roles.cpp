/*
 * Remembers for each object which of its components play which role, what layout keeps between
 * passes, and a summary of the objects below it, all in one record that the object holds. Roles
 * and summary each carry the `Object::TreeVersion` for which they stand. When that moves on, the
 * roles are checked against the component list and searched again only if it differs, while the
 * summary counts as unknown until `NoteBelow` writes it anew. The layout memory has no version and
 * outlives changes of the tree.
 */
#include "engine/ui/Roles.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "engine/render/BoxCollider.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Record final : ObjectMemo {
    /// The tree for which `roles` stand: while it does, the components are those that they were found in.
    std::uint64_t rolesVersion = UINT64_MAX;
    /// Components are only ever appended or removed, so their number and the last one tell the whole list.
    std::size_t componentCount = 0;
    Handle lastComponent;
    /// The tree for which `below` stands, or none.
    std::uint64_t belowVersion = UINT64_MAX;
    Below below;
    Roles roles;
    LayoutMemory memory;
};

// Makes the record on first use. The cast is unchecked, so `Memo` must hold no other kind of
// `ObjectMemo`.
Record& RecordOf(const Object& object) {
    std::unique_ptr<ObjectMemo>& memo = object.Memo();
    if (!memo) memo = std::make_unique<Record>();
    return static_cast<Record&>(*memo);
}

// Keeps both pointers, because an interface such as `PointerHandler` is no `Component` and cannot
// itself tell whether it is live.
template <class Interface>
std::vector<Facet<Interface>> FacetsOf(const Object& object) {
    std::vector<Facet<Interface>> facets;
    for (const auto& component : object.Components()) {
        if (auto* as = dynamic_cast<Interface*>(component.get())) facets.push_back({component.get(), as});
    }
    return facets;
}

Roles FindRoles(const Object& object) {
    return {
        .canvas = object.Get<Canvas>(),
        .group = object.Get<CanvasGroup>(),
        .clip = object.Get<ClipRect>(),
        .layout = object.Get<LayoutGroup>(),
        .fitter = object.Get<ContentSizeFitter>(),
        .element = object.Get<LayoutElement>(),
        .scrollView = object.Get<ScrollView>(),
        .text = object.Get<Text>(),
        .graphics = object.GetAll<Graphic>(),
        .drawables = object.GetAll<Drawable>(),
        .scaler = object.Get<CanvasScaler>(),
        .outline = object.Get<Outline>(),
        .effects = object.GetAll<MeshEffect>(),
        .colliders = object.GetAll<BoxCollider>(),
        .sources = FacetsOf<LayoutSource>(object),
        .pointerHandlers = FacetsOf<PointerHandler>(object),
        .dragHandlers = FacetsOf<DragHandler>(object),
    };
}

const Roles& RolesIn(Record& record, const Object& object) {
    const std::uint64_t version = Object::TreeVersion();
    if (record.rolesVersion == version) return record.roles;
    // Noted even when the list proves unchanged, so that further calls for this tree stop at the
    // test above.
    record.rolesVersion = version;
    const auto& components = object.Components();
    const Handle last = components.empty() ? Handle{} : components.back()->Identity();
    // With three components, removing the first and appending another leaves 3 but changes the
    // last; only removing the first keeps the last but leaves 2.
    if (record.componentCount != components.size() || record.lastComponent != last) {
        record.componentCount = components.size();
        record.lastComponent = last;
        record.roles = FindRoles(object);
    }
    return record.roles;
}

}  // namespace

const Roles& RolesOf(const Object& object) {
    return RolesIn(RecordOf(object), object);
}

const Roles& RolesOf(const Object& object, const Below*& known) {
    Record& record = RecordOf(object);
    known = record.belowVersion == Object::TreeVersion() ? &record.below : nullptr;
    return RolesIn(record, object);
}

LayoutMemory& LayoutMemoryOf(const Object& object) {
    return RecordOf(object).memory;
}

// Disabled components count too. A text and one graphic give 1 | 2 = 3; a lone canvas group gives
// 0, as it matters only to what lies below it.
unsigned KindsOf(const Roles& roles) {
    const bool laidOut = roles.canvas || roles.layout || roles.fitter || roles.text || roles.scrollView;
    unsigned kinds = laidOut ? kLaidOut : 0u;
    if (!roles.graphics.empty()) kinds |= kGraphics;
    if (!roles.drawables.empty()) kinds |= kDrawables;
    return kinds;
}

const Below* KnownBelow(const Object& object) {
    const Record& record = RecordOf(object);
    return record.belowVersion == Object::TreeVersion() ? &record.below : nullptr;
}

void NoteBelow(const Object& object, Below below, std::uint64_t version) {
    // The caller's version is that of the tree it counted; if the tree has changed since, the
    // count is dropped.
    if (version != Object::TreeVersion()) return;
    Record& record = RecordOf(object);
    record.below = below;
    record.belowVersion = version;
}

}  // namespace engine
