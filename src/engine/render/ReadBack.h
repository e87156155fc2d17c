#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// Lays out and draws the scenes as they stand now, and returns the whole screen. Works without a window.
Bitmap ReadScreen();

}  // namespace engine
