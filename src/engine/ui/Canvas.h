#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class CanvasMode {
    /// Fills the screen, above every camera. Its world coordinates are screen pixels.
    Overlay,
    /// Fills the view of its camera and is sorted among what that camera draws.
    Camera,
    /// Keeps its own place, size and scale in the world.
    World,
};

/// The root of a piece of user interface: the graphics below it are drawn in the order of the tree.
/// A canvas below another keeps that one's mode, camera and scale, and only sorts its own graphics.
class Canvas : public Component {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    /// Empty means `Camera::Main()`; without any camera, camera mode acts as overlay.
    Ref<Camera> RenderCamera;
    int SortingOrder = 0;
    /// No `ClipRect` above it cuts its graphics.
    bool EscapesClip = false;

    /// The topmost canvas on or above an object, or null.
    static Canvas* RootOf(const Object& object);
    /// The camera that a root canvas is seen through, live or not; null for an overlay.
    Camera* ViewCamera() const;
    /// Gives a root canvas outside world mode the size, scale and place that fill the screen. This happens
    /// by itself on waking, on a resize, in the layout pass and in the queries of this file.
    void Fit();

    /// Screen pixels to a unit of the canvas.
    float ScaleFactor() const;
    /// The screen pixels that it covers.
    Rect PixelRect() const;
    /// From world coordinates, as its objects give them, to screen pixels.
    Affine WorldToScreen() const;

    /// Fits every canvas to the screen and brings all layout up to date at once.
    static void ForceUpdateAll();

protected:
    void OnActivating() override { Fit(); }
    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    struct Placement {
        Vec3 position;
        Vec2 scale, sizeDelta;
    };

    Canvas& FittedRoot() const { return *FittedRootOf(Owner()); }
    static Canvas* FittedRootOf(const Object& object);
    float ScreenScale() const;
    void Unfit();

    friend Affine LocalToScreen(const Object& object);

    /// All that a fit reads.
    struct FitInputs {
        Vec2 screen;
        Rect view;
        float scale = 1;
        Affine parent;
        Rect parentRect;
        Vec2 anchorMin, anchorMax, pivot;
        bool operator==(const FitInputs&) const = default;
    };

    // What the object had before the first fit, and what the last fit gave it from what.
    std::optional<Placement> own_;
    Placement fitted_{};
    FitInputs fittedFrom_{};
};

/// From the local units of any object, on a canvas or in the world, to screen pixels.
Affine LocalToScreen(const Object& object);
/// The screen pixels that an object's rectangle covers.
Rect ScreenRect(const Object& object);
/// The part of `ScreenRect` that the player can see; nothing when the object is inactive, faded out by a
/// group, scaled to nothing, off the screen, clipped away or not drawn by any canvas or camera. An object
/// without a rectangle counts as a point. What lies in front of it is not considered.
std::optional<Rect> VisibleRect(const Object& object);
inline bool IsVisible(const Object& object) {
    return VisibleRect(object).has_value();
}

}  // namespace engine
