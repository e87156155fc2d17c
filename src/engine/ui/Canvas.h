#pragma once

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

    /// Screen pixels to a unit of the canvas.
    float ScaleFactor() const;
    /// The screen pixels that it covers.
    Rect PixelRect() const;
    /// From world coordinates, as its objects give them, to screen pixels.
    Affine WorldToScreen() const;

    /// Fits every canvas to the screen and brings all layout up to date at once.
    static void ForceUpdateAll();
};

/// From the local units of any object, on a canvas or in the world, to screen pixels.
Affine LocalToScreen(const Object& object);
/// The screen pixels that an object's rectangle covers.
Rect ScreenRect(const Object& object);

}  // namespace engine
