#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

typedef struct _cairo cairo_t;

namespace engine {

using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Pixels as drawing needs them: 0xAARRGGBB with alpha premultiplied, the top row first.
struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Raster() = default;
    /// Transparent.
    Raster(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height) {}
    explicit Raster(Bitmap bitmap);

    Bitmap ToBitmap() const;
    bool IsOpaque() const;
    /// A context that paints onto these pixels, which must outlive it.
    CairoContext Open();
    /// Stretches the part `from` over `to`. Both count from the top left, and nothing bleeds in from
    /// around the part.
    void Paint(cairo_t* context, const Rect& from, const Rect& to) const;
    /// Covers `size` pixels: the margins of `border` pixels stay as they are, and the rest is stretched.
    void PaintSliced(cairo_t* context, Insets border, Vec2 size) const;
};

/// A colour as a pixel of a raster.
std::uint32_t Premultiplied(Color color);

}  // namespace engine
