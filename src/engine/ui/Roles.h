#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

class BoxCollider;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ClipRect;
class DragHandler;
class Drawable;
class Graphic;
class MeshEffect;
class Outline;
class PointerHandler;
class ScrollView;
class Text;

/// A component seen through one of its interfaces.
template <class Interface>
struct Facet {
    Component* component;
    Interface* as;
};

/// An object's components, enabled or not, by what they do for drawing, layout and the pointer. It spares
/// the walks of every frame their casts. For the engine's own use.
struct Roles {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ClipRect* clip = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
    ScrollView* scrollView = nullptr;
    Text* text = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Drawable*> drawables;
    CanvasScaler* scaler = nullptr;
    Outline* outline = nullptr;
    std::vector<MeshEffect*> effects;
    std::vector<BoxCollider*> colliders;
    std::vector<Facet<LayoutSource>> sources;
    std::vector<Facet<PointerHandler>> pointerHandlers;
    std::vector<Facet<DragHandler>> dragHandlers;
};

/// What layout keeps about an object from one pass to the next.
struct LayoutMemory {
    /// The size that the object had before layout sized it.
    Vec2 built{0};
    /// The `SizeDelta` that layout last gave it, by axis. Any other value is a new built size.
    std::optional<float> given[2];
    /// The size of which its fitter last heard.
    std::optional<Vec2> reported;
    /// Of the layout that begins at this object.
    LayoutInputs inputs;
};

/// Good until a component is added to the object or destroyed.
const Roles& RolesOf(const Object& object);
LayoutMemory& LayoutMemoryOf(const Object& object);

/// What the walks of a frame look for, as bits.
enum RoleKind : unsigned {
    /// A canvas, layout group, fitter, text or scroll view: what the layout pass brings up to date.
    kLaidOut = 1,
    kGraphics = 2,
    kDrawables = 4,
};
unsigned KindsOf(const Roles& roles);

/// The kinds of role that an object and the objects below it hold, and how many these are, itself left out:
/// those active of themselves, as are all between them and it. The layout pass notes them, and they stand
/// while `Object::TreeVersion` does, so that a walk can pass by what holds nothing that it looks for.
struct Below {
    unsigned kinds = 0;
    int count = 0;
};
/// Null when the tree has changed since they were noted.
const Below* KnownBelow(const Object& object);
/// `RolesOf` and `KnownBelow` at once.
const Roles& RolesOf(const Object& object, const Below*& known);
/// Notes them for the tree of `version`, when it is still that one.
void NoteBelow(const Object& object, Below below, std::uint64_t version);

/// The component if there is one and it is enabled, else null.
template <class T>
T* IfEnabled(T* component) {
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace engine
