/*
 * Works out where an object lies and how it is drawn by applying one level of the tree after
 * another to what the parent had. `Of` climbs to the top by recursion and calls `Enter` on the way
 * back down, the same step that the scene walks take.
 */
#include "engine/ui/Surroundings.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Leaves `treeOrder` at 0, since only a walk counts it.
Surroundings Surroundings::Of(const Object& object) {
    Surroundings at = object.Parent() ? Of(*object.Parent()) : Surroundings{};
    at.Enter(object, RolesOf(object));
    return at;
}

void Surroundings::Enter(const Object& child, const Roles& roles) {
    if (roles.canvas) roles.canvas->Fit();
    // Needs the parent's rectangle, which the next line replaces.
    toWorld = toWorld * child.LocalToParent(rect);
    rect = child.LocalRect(rect);
    depth += child.Position.z;

    if (roles.canvas) EnterCanvas(*roles.canvas);
    if (const CanvasGroup* group = IfEnabled(roles.group)) {
        alpha *= Clamp01(group->Alpha);
        interactable &= group->Interactable;
        blocksPointer &= group->BlocksPointer;
    }
    // Comes after the canvas, which may have dropped the clips from above. Intersecting with the
    // old area means that a nested clip can only shrink it.
    if (rootCanvas && IfEnabled(roles.clip)) clip = ToScreen().Bounds(rect).Intersection(VisibleArea());
}

void Surroundings::EnterRoot(const Canvas& canvas) {
    rootCanvas = &canvas;
    if (const Camera* camera = canvas.ViewCamera()) {
        const auto& cameras = Camera::All();
        key.pass = static_cast<int>(std::ranges::find(cameras, camera) - cameras.begin());
        worldToScreen = camera->WorldToScreen();
        drawn = camera->IsOn();
    } else {
        key.pass = SortKey::kOverlay;
        drawn = canvas.Mode != CanvasMode::World;
    }
}

void Surroundings::EnterCanvas(const Canvas& canvas) {
    if (!rootCanvas) EnterRoot(canvas);
    drawn &= canvas.Enabled();
    // A nested canvas keeps the root's pass but takes its own order. Under a camera, depth 5 gives
    // -5 and so is drawn before depth 2, which gives -2.
    key = {key.pass, canvas.SortingOrder, key.pass == SortKey::kOverlay ? 0 : -depth, treeOrder};
    if (canvas.EscapesClip) clip.reset();
}

Rect Surroundings::VisibleArea() const {
    return clip ? *clip : Rect::Between({0, 0}, Screen::Size());
}

bool Surroundings::InWorld() const {
    return !rootCanvas || rootCanvas->Mode == CanvasMode::World;
}

}  // namespace engine
