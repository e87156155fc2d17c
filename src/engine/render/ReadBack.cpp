/*
 * Composes the scenes into a draw list and paints it through a short-lived software renderer
 * straight into the bitmap's own memory, so nothing is copied back.
 */
#include "engine/render/ReadBack.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/input/Screen.h"
#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

Bitmap ReadScreen(const std::function<void(DrawList&)>& above) {
    Canvas::ForceUpdateAll();
    DrawList list;
    ComposeFrame(list);
    if (above) above(list);
    return DrawToBitmap(list, Screen::Width(), Screen::Height());
}

Bitmap DrawToBitmap(const DrawList& list, int width, int height) {
    Bitmap bitmap(width, height);
    // Borrows the bitmap's pixels, with rows of 400 bytes at width 100; declared after the bitmap
    // and before the renderer, it outlives only the latter.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!target) throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());

    Renderer(target.get()).DrawExactly(list);
    // SDL may still hold the drawing queued, and the bitmap has its pixels only once that has run.
    SDL_RenderFlush(target.get());
    return bitmap;
}

}  // namespace engine
