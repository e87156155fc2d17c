#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/FramePlan.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Carries out frame plans on an SDL renderer or window, which must outlive it.
class Painter {
public:
    /// Draws every step as textured triangles.
    static std::unique_ptr<Painter> ForGpu(SDL_Renderer* target);
    /// Repaints what has changed in a frame of its own, and hands SDL that. SDL's own software drawing
    /// neither filters nor smooths what is turned, and is slow with tints.
    static std::unique_ptr<Painter> ForSoftware(SDL_Renderer* target);
    /// The same in a frame of its own, which it puts into the window's surface box by box: only what has
    /// changed is copied and sent to the display.
    static std::unique_ptr<Painter> ForWindow(SDL_Window* window);

    virtual ~Painter() = default;
    virtual void Paint(FramePlan plan) = 0;
    /// Puts what has been painted on screen.
    virtual void Present() = 0;
    /// The next `Present` puts all of it there again, as after the window was uncovered.
    virtual void ShowAllAgain() {}
    /// The boxes that the last `Paint` changed, in the target's pixels from its top left; nothing when it
    /// does not tell them apart.
    virtual std::optional<std::vector<PixelBox>> Changed() const { return std::nullopt; }
    /// What a step that it paints hides of what lies under it, when it can tell.
    virtual CoverFinder Covers() const { return {}; }
};

}  // namespace engine
