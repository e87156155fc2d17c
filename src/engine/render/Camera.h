#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view, centred on its object, that fills the screen. Cameras draw by ascending `Depth`,
/// and overlay canvases after all of them.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    int Depth = 0;
    /// Fills the screen before the camera draws.
    std::optional<Color> Background;
    /// Off, the camera draws only the canvases that name it.
    bool DrawsWorld = true;

    Camera();
    ~Camera() override;

    /// Every camera, live or not, by ascending depth.
    static const std::vector<Camera*>& All();
    /// The live camera of the lowest depth that draws the world, or null.
    static Camera* Main();

    /// It is live, or about to be: a scene's first hooks may ask before the camera itself has woken.
    bool IsOn() const;
    /// What it sees, in world units.
    Rect View() const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }
};

}  // namespace engine
