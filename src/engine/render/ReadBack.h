#pragma once

#include <functional>

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Lays out and draws the scenes as they stand now, and returns the whole screen. Works without a window.
/// `above` adds what lies over the scenes.
Bitmap ReadScreen(const std::function<void(DrawList&)>& above = {});
/// How `list` looks on a screen of that size.
Bitmap DrawToBitmap(const DrawList& list, int width, int height);

}  // namespace engine
