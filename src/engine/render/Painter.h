#pragma once

#include <memory>

#include "engine/render/FramePlan.h"

struct SDL_Renderer;

namespace engine {

/// Carries out frame plans on an SDL renderer, which must outlive it.
class Painter {
public:
    /// Draws every step as textured triangles.
    static std::unique_ptr<Painter> ForGpu(SDL_Renderer* target);
    /// Repaints what has changed in a frame of its own, and hands SDL that. SDL's own software drawing
    /// neither filters nor smooths what is turned, and is slow with tints.
    static std::unique_ptr<Painter> ForSoftware(SDL_Renderer* target);

    virtual ~Painter() = default;
    virtual void Paint(FramePlan plan) = 0;
};

}  // namespace engine
