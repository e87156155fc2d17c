#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/PixelBox.h"

namespace engine {

class DrawList;
class RasterCache;
struct Rendition;

/// One thing to paint, in the target's pixels from its top left: a mesh if it has one, else an image, else
/// a box of the tint.
struct PaintStep {
    /// All that it touches, already clipped.
    PixelBox Bounds;
    Color Tint;
    std::shared_ptr<Rendition> Image;
    /// From the image's pixels to the target's.
    Affine Placement;
    /// Its vertices carry the tint, and count `Uv` from the image's top left.
    Mesh Shape;

    /// The image is neither turned nor skewed, and then it fills `Bounds`.
    bool IsUpright() const { return Placement.xAxis.y == 0 && Placement.yAxis.x == 0; }
    /// The image's pixels fall on the target's one to one.
    bool IsPlainCopy() const;
    /// Nothing shows through anywhere in `Bounds`.
    bool IsOpaque() const;
    bool operator==(const PaintStep&) const = default;
};

/// Back to front. The first step is opaque and fills the target.
using FramePlan = std::vector<PaintStep>;

/// Adds boxes of the target, within a box, that a step hides: nothing under it shows there.
using CoverFinder = std::function<void(const PaintStep&, const PixelBox& within, std::vector<PixelBox>&)>;

/// Snaps `list` to the pixels of a target and gets its images, leaving out what cannot be seen. Given
/// `covers`, that is also what one large step above hides whole, as a pop-up's panel hides the confetti that
/// falls behind it.
FramePlan PlanFrame(const DrawList& list, int width, int height, RasterCache& cache,
                    const CoverFinder& covers = {});
/// The same, but nothing when the plan would have to wait for a worker, which goes on meanwhile.
std::optional<FramePlan> PlanFrameUnlessWaiting(const DrawList& list, int width, int height,
                                                RasterCache& cache, const CoverFinder& covers = {});

/// Gives back a plan that is done with, so that the next plans made on this thread take up its room.
void RecyclePlan(FramePlan plan);

/// A few boxes that hold every pixel in which two plans may differ, none overlapping another. What keeps its
/// place among the steps that stay is left out, so a card that moves costs its old and new places. Given
/// `covers`, what a step that stays hides of the changes under it is left out as well, as a ring above a
/// turning disc hides its edge.
std::vector<PixelBox> ChangedRegions(const FramePlan& before, const FramePlan& after,
                                     const CoverFinder& covers = {});

}  // namespace engine
