#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/Raster.h"

struct pixman_region32;

namespace engine {

/// How round an image is, in its pixels: around its middle, the circle within which every pixel's centre is
/// opaque and the one beyond which every pixel's centre is transparent. A disc turns within both.
struct Roundness {
    Vec2 Middle;
    /// Zero when the middle shows through; below zero when the whole image is transparent.
    float Opaque = 0, Reach = 0;
};
Roundness RoundnessOf(const Raster& image);

/// Lays the image of `step`, placed and tinted as it says, over the part `part` of `target`. A target that is
/// not `translucent` is taken to be opaque everywhere. What is turned is read with a bilinear filter, and
/// transparency lies around it, so its edges are smooth. Given `within`, whose extents `part` is, an image
/// that is not turned is laid only over its pixels, each as it would be laid over the whole part.
void PaintImage(const PaintStep& step, const PixelBox& part, RasterView target, bool translucent = false,
                const pixman_region32* within = nullptr);

/// Blends `image`, placed by `placement` (from its pixels to the target's) and with its opacity multiplied
/// by `alpha`, over the part `part` of `target`, reading it with a bilinear filter between the centres of its
/// pixels; around it lies transparency. Tight enough for a picture that turns in every frame. Given the
/// image's `round`ness, nothing is read beyond its reach. A pixel comes out the same whichever part it is
/// painted in, so parts side by side meet without a seam.
void PaintTurned(const Raster& image, const Affine& placement, float alpha, const PixelBox& part,
                 RasterView target, const Roundness* round = nullptr);

/// `PaintTurned` over parts of the target that do not overlap, shared with up to two of the engine's workers
/// where they hold enough pixels, part by part as each thread is free: a thread that comes late finds less or
/// nothing left. Returns once every part is painted.
void PaintTurnedParts(const Raster& image, const Affine& placement, float alpha,
                      std::span<const PixelBox> parts, RasterView target, const Roundness* round = nullptr);
/// The same for the image of `step`, placed and faded as it says, which `IsTurnedAsItIs`.
void PaintTurnedParts(const PaintStep& step, std::span<const PixelBox> parts, RasterView target);

/// Laid by `PaintTurned`, as it is: turned and bearing no colour.
bool IsTurnedAsItIs(const PaintStep& step);

/// Rows of the bands in which the round reach of a turned image is given, each on a multiple of them from the
/// target's top.
constexpr int kRoundBand = 16;
/// Rows of the bands of a round cover, by default: fewer parts than the reach's, for painting.
constexpr int kRoundCoverBand = 24;

/// Adds the boxes of the target, within `within`, that the turned image of `step` hides whichever way it is
/// turned: those within its opaque middle, in bands of `rows`.
void AddTurnedCover(const PaintStep& step, const PixelBox& within, std::vector<PixelBox>& boxes,
                    int rows = kRoundCoverBand);

/// Adds boxes that hold every pixel of the target that the turned image of `step` may touch, whichever way it
/// is turned: those near the circle beyond which it is transparent, in bands of rows, or its bounds where
/// those leave out little. False, adding nothing, when its touch is not known to be round, and then it may
/// touch all of its bounds.
bool AddTurnedReach(const PaintStep& step, std::vector<PixelBox>& boxes);

/// The distances from an image's middle, in its pixels, between which every pixel's centre is opaque: the
/// widest such ring, or nothing.
std::pair<float, float> OpaqueRingOf(const Raster& image);

/// Adds boxes of pixels, within `within`, whose centres lie between `inside` and `outside` of `middle`, in
/// bands of `rows`, each on a multiple of them from the target's top.
void AddRoundCover(glm::dvec2 middle, double inside, double outside, const PixelBox& within,
                   std::vector<PixelBox>& boxes, int rows = kRoundCoverBand);

/// Lets `PaintTurned` read eight pixels at a time where the processor can, as it does unless told otherwise;
/// the narrower way gives the same pixels.
void ReadTurnedWide(bool allowed);

/// Paints the steps of a plan, back to front, each over all of its bounds, onto a `target` that may be
/// transparent. A plan that is to be placed as one picture need not begin with an opaque step.
void PaintSteps(const FramePlan& steps, Raster& target);

}  // namespace engine
