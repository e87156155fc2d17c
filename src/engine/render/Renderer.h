#pragma once

#include <functional>
#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class DrawList;

/// Draws onto an SDL renderer or window, which must outlive it, and keeps the textures that this takes.
/// It presents only when asked.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    /// Paints on the processor into the window's surface, which must have no SDL renderer.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// Makes the whole target show `list`, over black. What has only just changed its scale may be drawn
    /// from a texture of another size; it is sharp in the next drawing at the same scale.
    void Draw(const DrawList& list);
    /// The same, sharp at once whatever that costs.
    void DrawExactly(const DrawList& list);
    /// Lays out the scenes, composes the frame and draws it. Unless `force`, it draws nothing and returns
    /// false when the target would look as it did after the last drawing. `above` adds what lies over the
    /// scenes.
    bool DrawScenes(bool force, const std::function<void(DrawList&)>& above = {});
    /// While set, `DrawScenes` leaves the target as it was, for a few frames at most, rather than wait for
    /// art that workers rasterise: so a screen that opens shows when its art is ready, and no frame stalls.
    void HoldWhileRasterising(bool holds);
    /// Puts the last drawing on screen; on a window's surface, only the boxes that have changed.
    void Present();
    /// The last drawing used a stand-in, so the next will differ.
    bool Settling() const;
    /// It settles only for a sharper picture of what a stand-in served, which can wait a little: a
    /// decoration that scales at its own pace changes again before then.
    bool OnlySharpening() const;
    /// For when the device has lost its textures, or memory is short.
    void DropTextures();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
