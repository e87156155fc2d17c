#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

/// Pixels laid out as a `Raster`'s, in memory that it does not own, such as a window's own pixels; what
/// paints a frame paints into one. It must not outlive the pixels.
struct RasterView {
    int Width = 0;
    int Height = 0;
    std::span<std::uint32_t> Pixels;

    RasterView() = default;
    RasterView(Raster& raster) : Width(raster.Width), Height(raster.Height), Pixels(raster.Pixels) {}
    RasterView(std::uint32_t* pixels, int width, int height)
        : Width(width), Height(height), Pixels(pixels, std::size_t(width) * height) {}
};

/// A colour as a pixel of a raster.
std::uint32_t Premultiplied(Color color);

}  // namespace engine
