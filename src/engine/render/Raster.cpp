/*
 * Converts between straight and premultiplied pixels, and paints rasters through cairo without
 * copying them. `View` wraps a raster's memory as a cairo surface, which `Open` uses as a target
 * and `Paint` as a source. `PaintSliced` cuts source and target into nine parts with `Slices` and
 * hands each pair to `Paint`.
 */
#include "engine/render/Raster.h"

#include <cairo.h>

#include <array>

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The part is a window into the raster: it starts at its first pixel and keeps the full width as
// its stride. In a raster 10 wide, a part at x 2 and y 3 starts at pixel 32. The surface does not
// own the pixels.
Surface View(const Raster& raster, const Rect& part) {
    auto* first = const_cast<std::uint32_t*>(raster.Pixels.data()) + int(part.y) * raster.Width + int(part.x);
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_ARGB32,
                                                int(part.width), int(part.height), raster.Width * 4),
            cairo_surface_destroy};
}

/// Multiplies the colour channels by `times` / `over`.
std::uint32_t ScaleColor(std::uint32_t pixel, std::uint32_t times, std::uint32_t over) {
    const auto channel = [&](int shift) {
        // Half of `over` is added to round to the nearest. The limit matters when dividing by
        // alpha, where a channel larger than its alpha would spill into the next one.
        return std::min(((pixel >> shift & 255) * times + over / 2) / over, 255u) << shift;
    };
    return (pixel & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

struct Slice {
    float From, FromLength, To, ToLength;
};

/// The three slices along one axis. The middle one has at least a pixel to stretch.
std::array<Slice, 3> Slices(float length, float shownLength, float start, float end) {
    // Borders that do not fit are cut, the end first: with 30 pixels to cover and borders of 24,
    // the start keeps 24 and the end gets 6. The middle then has no length to cover, and `Paint`
    // skips it.
    const float room = std::min(length, shownLength);
    start = std::min(std::round(start), room);
    end = std::min(std::round(end), room - start);
    return {
        {{0, start, 0, start},
         {std::min(start, length - 1), std::max(length - start - end, 1.f), start, shownLength - start - end},
         {length - end, end, shownLength - end, end}}};
}

}  // namespace

Raster::Raster(Bitmap bitmap) : Width(bitmap.Width), Height(bitmap.Height), Pixels(std::move(bitmap.Pixels)) {
    for (std::uint32_t& pixel : Pixels) {
        if (pixel >> 24 != 255) pixel = ScaleColor(pixel, pixel >> 24, 255);
    }
}

Bitmap Raster::ToBitmap() const {
    Bitmap bitmap(Width, Height);
    std::ranges::transform(Pixels, bitmap.Pixels.begin(), [](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 has no colour to recover and would divide by zero.
        return alpha == 0 || alpha == 255 ? pixel : ScaleColor(pixel, 255, alpha);
    });
    return bitmap;
}

bool Raster::IsOpaque() const {
    return std::all_of(Pixels.data(), Pixels.data() + Pixels.size(),
                       [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

CairoContext Raster::Open() {
    // The context holds its own reference to the surface, so the temporary may go.
    return {cairo_create(View(*this, {0, 0, float(Width), float(Height)}).get()), cairo_destroy};
}

void Raster::Paint(cairo_t* context, const Rect& from, const Rect& to) const {
    if (from.Empty() || to.Empty()) return;
    cairo_save(context);
    // Added before the transform, the rectangle stays in the caller's coordinates, while the
    // source below is mapped from `from` onto `to`.
    cairo_rectangle(context, to.x, to.y, to.width, to.height);
    cairo_translate(context, to.x, to.y);
    cairo_scale(context, double(to.width) / from.width, double(to.height) / from.height);
    cairo_set_source_surface(context, View(*this, from).get(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(context);
    // Repeats the edge pixels outwards; otherwise filtering would blend the borders with
    // transparency.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    if (to.width >= from.width && to.height >= from.height) {
        // A single pixel stretched, or a side kept at its length, needs no blending between
        // neighbours. When either side shrinks, cairo's default filter stays.
        const bool onlyRepeats =
            (from.width == 1 || from.width == to.width) && (from.height == 1 || from.height == to.height);
        cairo_pattern_set_filter(source, onlyRepeats ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    }
    cairo_fill(context);
    cairo_restore(context);
}

void Raster::PaintSliced(cairo_t* context, Insets border, Vec2 size) const {
    for (const Slice& row : Slices(float(Height), size.y, border.top, border.bottom)) {
        for (const Slice& column : Slices(float(Width), size.x, border.left, border.right)) {
            Paint(context, {column.From, row.From, column.FromLength, row.FromLength},
                  {column.To, row.To, column.ToLength, row.ToLength});
        }
    }
}

std::uint32_t Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // Each channel is scaled by the unrounded alpha and so never exceeds the alpha byte. Red at an
    // alpha of 0.5 gives 127.5 + 0.5 = 128 for both, or 0x80800000.
    const auto channel = [&](float value) { return std::uint32_t(Clamp01(value) * alpha + 0.5f); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

}  // namespace engine
