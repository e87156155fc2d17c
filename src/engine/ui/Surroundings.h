#pragma once

#include <compare>
#include <limits>
#include <optional>

#include "engine/scene/Scenes.h"
#include "engine/ui/Roles.h"

namespace engine {

/// A place in the drawing order: the greater is drawn later and met first by the pointer.
struct SortKey {
    static constexpr int kOverlay = std::numeric_limits<int>::max();

    /// The camera's index in `Camera::All()`, or `kOverlay`.
    int pass = 0;
    int sortingOrder = 0;
    float nearness = 0;
    int treeOrder = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What an object has from itself and all above it: where it is, and how it is drawn and reached by the
/// pointer. Drawing, hit tests and visibility all read this, so they agree. For the engine's own use.
struct Surroundings {
    Affine toWorld;
    Rect rect;
    float depth = 0;
    int treeOrder = 0;

    const Canvas* rootCanvas = nullptr;
    /// It lies on a canvas that is being drawn.
    bool drawn = false;
    /// The place of its nearest canvas.
    SortKey key;
    Affine worldToScreen;
    std::optional<Rect> clip;
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    /// Those of one object, worked out from the top of the tree.
    static Surroundings Of(const Object& object);
    /// Turns a parent's surroundings into those of its child. A root canvas is fitted on the way.
    void Enter(const Object& child, const Roles& roles);

    Affine ToScreen() const { return worldToScreen * toWorld; }
    /// The screen, less what is clipped away.
    Rect VisibleArea() const;
    /// It is on no canvas that fills the screen.
    bool InWorld() const;

private:
    void EnterRoot(const Canvas& canvas);
    void EnterCanvas(const Canvas& canvas);
};

/// Passes by an object, and all below it, known to hold none of the `wanted` kinds of role; the tree orders
/// after it still count it.
template <class Visitor>
void WalkChildren(const Object& parent, const Surroundings& above, int& count, Visitor& visit,
                  unsigned wanted = ~0u) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        const Below* known = nullptr;
        const Roles& roles = RolesOf(*child, known);
        if (known && !(known->kinds & wanted)) {
            count += 1 + known->count;
            continue;
        }
        Surroundings at = above;
        at.treeOrder = ++count;
        at.Enter(*child, roles);
        if (visit(*child, roles, at)) WalkChildren(*child, at, count, visit, wanted);
    }
}

/// Calls `visit(object, roles, surroundings)` for every active object in the order of the tree, which it must
/// not change, or for those that may hold roles of the `wanted` kinds or lie above such. Its answer says
/// whether to go on into the object's children.
template <class Visitor>
void WalkScenes(Visitor visit, unsigned wanted = ~0u) {
    int count = 0;
    WalkChildren(Scenes::World(), {}, count, visit, wanted);
}

}  // namespace engine
