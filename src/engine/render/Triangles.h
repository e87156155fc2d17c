#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PixelBox.h"
#include "engine/render/Raster.h"

namespace engine {

/// Blends a mesh over the part `clip` of `target` as a graphics card would: with interpolated tints, a
/// filtered `texture` (which may be null), and no pixel twice along a shared edge. Positions are pixels
/// from the top left. A target that is not `translucent` is taken to be opaque everywhere.
void PaintTriangles(const Mesh& mesh, const Raster* texture, const PixelBox& clip, RasterView target,
                    bool translucent = false);

}  // namespace engine
