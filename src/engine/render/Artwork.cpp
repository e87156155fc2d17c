#include "engine/render/Artwork.h"

#include <glm/exponential.hpp>

#include "engine/text/TextLayout.h"

namespace engine {

Rect Artwork::Bounds() const {
    if (!Text) return {0, 0, 1, 1};
    const Rect ink = Text->Ink();
    return Rect::Around(ink.Center() * Vec2(1, -1), ink.Size() + 2 * OutlineWidth);
}

PixelBox Artwork::Pixels(Vec2 scale) const {
    const float margin = Text ? 2 : 0;  // Baselines move to whole pixels.
    const Rect bounds = Bounds();
    return PixelBox::Around(Rect::Between(bounds.Min() * scale - margin, bounds.Max() * scale + margin));
}

Vec2 Artwork::Snap(Vec2 scale) const {
    // Rounding turns just below the half, where sizes are rare, so that noise does not tip a size over.
    constexpr float kRoundUp = 0.51f, kTextSteps = 1024;
    if (!Text) return glm::max(glm::floor(scale + kRoundUp), 1.f);
    return glm::exp2(glm::floor(glm::log2(scale) * kTextSteps + kRoundUp) / kTextSteps);
}

float Artwork::Detail() const {
    return Text || SlicedSize.x > 0 ? 1 : Picture.Detail();
}

void Artwork::Paint(cairo_t* context, Vec2 scale, bool inFull) const {
    if (Text) {
        Text->Paint(context, scale, TextColor, Outline, OutlineWidth);
    } else if (SlicedSize.x > 0) {
        Picture.PaintSliced(context, scale, scale / SlicedSize);
    } else {
        Picture.Paint(context, scale, inFull);
    }
}

}  // namespace engine
