#pragma once

namespace engine {

class DrawList;

/// Adds the scenes as they stand, back to front: the cameras by depth, each with its background and then
/// its drawables and canvases by sorting order, from far to near and in the order of the tree; last the
/// overlay canvases by sorting order. Layout is not redone: see `Canvas::ForceUpdateAll`.
void ComposeFrame(DrawList& list);

}  // namespace engine
