/*
 * Fits a root canvas to the screen by writing size, scale and position into its object, and maps
 * local units to screen pixels. The queries look up the topmost canvas and fit it before they read
 * a transform, so their answers match the current screen and camera. The first fit saves the
 * object's own placement, and a canvas that turns to world mode or moves below another gets it
 * back through `Unfit`.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

// The lengths of the axes, so a rotation does not change the result and a mirrored axis counts as
// positive.
Vec2 ScaleOf(const Affine& map) {
    return {glm::length(map.xAxis), glm::length(map.yAxis)};
}

}  // namespace

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* above = &object; above; above = above->Parent()) {
        // The walk goes on to the top, so a canvas higher up replaces one found earlier.
        if (Canvas* canvas = RolesOf(*above).canvas) root = canvas;
    }
    return root;
}

Canvas* Canvas::FittedRootOf(const Object& object) {
    Canvas* root = RootOf(object);
    if (root) root->Fit();
    return root;
}

Camera* Canvas::ViewCamera() const {
    if (Mode == CanvasMode::Overlay) return nullptr;
    return RenderCamera ? RenderCamera.Get() : Camera::Main();
}

float Canvas::ScreenScale() const {
    const CanvasScaler* scaler = IfEnabled(RolesOf(Owner()).scaler);
    return scaler ? scaler->CurrentScale() : 1;
}

void Canvas::Fit() {
    Object& object = Owner();
    if (Mode == CanvasMode::World || RootOf(object) != this) return Unfit();
    const Camera* camera = ViewCamera();
    const FitInputs inputs{Screen::Size(),
                           camera ? camera->View() : Rect::Between({0, 0}, Screen::Size()),
                           ScreenScale(),
                           object.Parent()->LocalToWorld(),
                           object.Parent()->LocalRect(),
                           object.AnchorMin,
                           object.AnchorMax,
                           object.Pivot};
    // The same inputs fit it as it stands.
    if (own_ && inputs == fittedFrom_ && object.Position == fitted_.position &&
        object.Scale == fitted_.scale && object.SizeDelta == fitted_.sizeDelta) {
        return;
    }
    const Vec2 parentScale = ScaleOf(inputs.parent);
    // The parent's scale is a divisor below. The object stays as it is until a later call finds a
    // usable parent.
    if (parentScale.x == 0 || parentScale.y == 0) return;
    // Saved only once: a second fit would otherwise take the fitted values for the object's own.
    if (!own_) own_ = {object.Position, object.Scale, object.SizeDelta};

    const Rect& view = inputs.view;
    const float z = object.Position.z;
    object.SetSize(inputs.screen / inputs.scale);
    // With a screen 1920 pixels high and a scale of 2, the canvas is 960 units high. If the camera
    // sees 10 world units, the scale becomes 2 * 10 / 1920, and 960 units span 10 again.
    object.Scale = inputs.scale * (view.height / inputs.screen.y) / parentScale;
    object.SetWorldPosition({view.Min() + view.Size() * object.Pivot, 0});
    // Depth is no part of a fit, so the local z from before the move is put back.
    object.Position.z = z;
    // Read back from the object, so that the comparison above can be exact.
    fitted_ = {object.Position, object.Scale, object.SizeDelta};
    fittedFrom_ = inputs;
}

// A canvas added to an active object is fitted as an overlay before its mode can be set, and one may be
// moved below another. It then gets back whatever nobody has set since.
void Canvas::Unfit() {
    if (!own_) return;
    Object& object = Owner();
    // Only x and y are compared and given back, because a fit leaves z alone.
    if (Vec2(object.Position) == Vec2(fitted_.position)) {
        object.Position = {Vec2(own_->position), object.Position.z};
    }
    if (object.Scale == fitted_.scale) object.Scale = own_->scale;
    if (object.SizeDelta == fitted_.sizeDelta) object.SizeDelta = own_->sizeDelta;
    // Lets the next fit save a new placement.
    own_.reset();
}

void Canvas::OnCreate() {
    Screen::OnResized.Add(this, &Canvas::Fit);
}

float Canvas::ScaleFactor() const {
    const Canvas& root = FittedRoot();
    // In the world the scale depends on the camera and the parents, so it is measured along the
    // canvas's y axis.
    return root.Mode == CanvasMode::World ? ScaleOf(LocalToScreen(root.Owner())).y : root.ScreenScale();
}

Rect Canvas::PixelRect() const {
    const bool fillsScreen = &FittedRoot() == this && Mode != CanvasMode::World;
    return fillsScreen ? Rect::Between({0, 0}, Screen::Size()) : ScreenRect(Owner());
}

Affine Canvas::WorldToScreen() const {
    const Camera* camera = FittedRoot().ViewCamera();
    return camera ? camera->WorldToScreen() : Affine{};
}

void Canvas::ForceUpdateAll() {
    RunLayoutPass();
}

Affine LocalToScreen(const Object& object) {
    // This must come before `LocalToWorld` is read below, since fitting the root moves everything
    // under it.
    const Canvas* root = Canvas::FittedRootOf(object);
    const Camera* camera = root ? root->ViewCamera() : Camera::Main();
    return camera ? camera->WorldToScreen() * object.LocalToWorld() : object.LocalToWorld();
}

Rect ScreenRect(const Object& object) {
    const Affine toScreen = LocalToScreen(object);
    return toScreen.Bounds(object.LocalRect());
}

std::optional<Rect> VisibleRect(const Object& object) {
    if (!object.ActiveInHierarchy()) return {};
    const Surroundings at = Surroundings::Of(object);
    const bool drawn = at.rootCanvas ? at.drawn : Camera::Main() != nullptr;
    const Vec2 scale = ScaleOf(at.toWorld);
    if (!drawn || at.alpha <= 0 || scale.x == 0 || scale.y == 0 || at.VisibleArea().Empty()) return {};

    const Rect seen = ScreenRect(object).Intersection(at.VisibleArea());
    // An object without an area meets the visible area in a rectangle of width or height 0, which
    // is still inside; only a negative side means that they do not touch.
    const bool outside = at.rect.Empty() ? seen.width < 0 || seen.height < 0 : seen.Empty();
    return outside ? std::nullopt : std::optional(seen);
}

}  // namespace engine
