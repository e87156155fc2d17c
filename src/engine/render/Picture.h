#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Raster.h"

namespace engine {

/// What a sprite shows: something that never changes and can be painted at any size.
class Picture {
public:
    /// Reads only the size; null when the file is missing or has none. A picture without edges may say
    /// `data-detail="0.25"` in its root element, to be rasterised at that share of its size and enlarged.
    static std::shared_ptr<const Picture> FromSvg(const std::filesystem::path& file, std::string name);
    static std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap);
    /// A white box that consists of its four corners.
    static std::shared_ptr<const Picture> Box(float radius, float stroke, float blur);

    const std::string Name;
    const Vec2 Size;
    /// The share of the pixels that it is shown at which it is rasterised at: below 1 for a picture without
    /// edges, which is as sharp enlarged.
    const float Detail;

    virtual ~Picture() = default;
    /// Covers so many pixels from the context's origin.
    virtual void Paint(cairo_t* context, Vec2 pixels) const = 0;
    /// The same at so many pixels' detail, whatever its `Detail`.
    virtual void PaintInFull(cairo_t* context, Vec2 pixels) const { Paint(context, pixels); }
    /// The same without distortion, for a picture that can take any shape; false for the others.
    virtual bool PaintReshaped(cairo_t* /*context*/, Vec2 /*pixels*/, Vec2 /*pixelsPerUnit*/) const {
        return false;
    }

protected:
    explicit Picture(Vec2 size, std::string name = {}, float detail = 1)
        : Name(std::move(name)), Size(size), Detail(detail) {}
};

}  // namespace engine
