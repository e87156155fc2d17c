/*
 * Finds the collider under a world point by walking the whole scene tree from its root, carrying
 * each parent's transform, rectangle and depth down to its children. `Search` keeps the best hit
 * so far, so the order of the walk settles ties.
 */
#include "engine/render/BoxCollider.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Roles.h"

namespace engine {
namespace {

struct Search {
    Vec2 point;
    BoxCollider* nearest = nullptr;
    float nearestDepth = 0;

    void Visit(const Object& object, const Affine& parentToWorld, const Rect& parentRect, float parentDepth) {
        const Affine toWorld = parentToWorld * object.LocalToParent(parentRect);
        // Depths add up along the tree, and the lowest wins: a child at -1 under a parent at 2
        // lies at 1.
        const float depth = parentDepth + object.Position.z;
        // The layer hides only this object's own colliders; its children are still visited.
        if (object.Layer != BoxCollider::kIgnoreLayer) {
            for (BoxCollider* box : RolesOf(object).colliders) Try(*box, toWorld, depth);
        }
        const Rect rect = object.LocalRect(parentRect);
        for (const auto& child : object.Children()) {
            // An inactive child takes its whole subtree out of the search.
            if (child->ActiveSelf()) Visit(*child, toWorld, rect, depth);
        }
    }

    // At equal depth the later in the tree wins, as it is drawn on top.
    void Try(BoxCollider& box, const Affine& toWorld, float depth) {
        if (!box.Enabled() || (nearest && depth > nearestDepth)) return;
        if (!Rect::Around(box.Offset, box.Size).Contains(toWorld.Inverse() * point)) return;
        nearest = &box;
        nearestDepth = depth;
    }
};

}  // namespace

BoxCollider* BoxCollider::At(Vec2 point) {
    Search search{point};
    search.Visit(Scenes::World(), {}, {}, 0);
    return search.nearest;
}

}  // namespace engine
