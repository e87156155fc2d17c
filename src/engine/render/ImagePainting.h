#pragma once

#include "engine/render/FramePlan.h"
#include "engine/render/Raster.h"

namespace engine {

/// Lays the image of `step`, placed and tinted as it says, over the part `part` of `target`. A target that is
/// not `translucent` is taken to be opaque everywhere. What is turned is read with a bilinear filter, and
/// transparency lies around it, so its edges are smooth.
void PaintImage(const PaintStep& step, const PixelBox& part, RasterView target, bool translucent = false);

/// Blends `image`, placed by `placement` (from its pixels to the target's) and with its opacity multiplied
/// by `alpha`, over the part `part` of `target`, reading it with a bilinear filter between the centres of its
/// pixels; around it lies transparency. Tight enough for a picture that turns in every frame.
void PaintTurned(const Raster& image, const Affine& placement, float alpha, const PixelBox& part,
                 RasterView target);

/// Paints the steps of a plan, back to front, each over all of its bounds, onto a `target` that may be
/// transparent. A plan that is to be placed as one picture need not begin with an opaque step.
void PaintSteps(const FramePlan& steps, Raster& target);

}  // namespace engine
