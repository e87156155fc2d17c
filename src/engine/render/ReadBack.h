#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Lays out and draws the scenes as they stand now, and returns the whole screen. Works without a window.
Bitmap ReadScreen();
/// How `list` looks on a screen of that size.
Bitmap DrawToBitmap(const DrawList& list, int width, int height);

}  // namespace engine
