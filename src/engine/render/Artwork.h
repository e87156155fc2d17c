#pragma once

#include <memory>

#include "engine/render/PixelBox.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextLayout;

/// A sprite or a text with all that decides its pixels, but for the scale. It has a space of its own whose
/// y runs downwards: a sprite fills the unit square, and a text counts its units from its top left corner.
struct Artwork {
    Sprite Picture;
    /// The size that a sliced sprite takes, in its own units; otherwise zero.
    Vec2 SlicedSize{0};

    std::shared_ptr<const TextLayout> Text;
    Color TextColor, Outline;
    float OutlineWidth = 0;

    Rect Bounds() const;
    /// The pixels that it covers at `scale` pixels to a unit of its space.
    PixelBox Pixels(Vec2 scale) const;
    /// The nearest scale at which it is painted; for a sprite that is a whole number of pixels.
    Vec2 Snap(Vec2 scale) const;
    /// The share of the pixels that it is shown at which it is rasterised at: below 1 for a whole sprite
    /// whose picture has no edges, which may be kept at that detail and enlarged as it is drawn.
    float Detail() const;
    /// `inFull` at the detail of `scale`, for a picture of little detail that is enlarged as it is drawn.
    void Paint(cairo_t* context, Vec2 scale, bool inFull = false) const;

    bool operator==(const Artwork&) const = default;
    struct Hash {
        std::size_t operator()(const Artwork& art) const {
            return art.Picture.Hash() ^ std::hash<const TextLayout*>()(art.Text.get());
        }
    };
};

}  // namespace engine
