#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageMode {
    Stretch,
    /// As large as fits, keeping the sprite's shape.
    Fit,
    /// As small as covers the rectangle, keeping the sprite's shape; the rest is cut off.
    Cover,
    Sliced,
    /// The sector of `FillAmount`, starting at the top.
    RadialFill,
};

/// A sprite on a canvas, or without one a rectangle of the tint.
class Image : public Graphic {
public:
    Sprite Picture;
    ImageMode Mode = ImageMode::Stretch;
    /// 0 to 1.
    float FillAmount = 1;
    bool FillClockwise = true;
    /// Pictures that may soon take this one's place, at its size. They are rasterised ahead, off the main
    /// thread, so that the first frame that shows one need not wait for it.
    std::vector<Sprite> Upcoming;

    void Draw(DrawList& list, const Rect& rect) override;

private:
    void DrawPicture(DrawList& list, const Rect& rect);
    Rect FittedArea(const Rect& rect) const;
    Sprite CoveringPart(const Rect& rect) const;
};

}  // namespace engine
