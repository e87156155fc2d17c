/*
 * Paints three kinds of picture through cairo: an SVG file rendered by librsvg, a bitmap held as a
 * raster, and a box shaded from a formula. The factories at the end choose the kind and return
 * null for an SVG without a positive size or a bitmap without pixels, so the painting code can
 * divide by `Size`. Painting changes no member; temporary rasters are local to the call.
 */
#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <charconv>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Parsed anew for each painting, which is rare, so that no document stays in memory.
class SvgPicture : public Picture {
public:
    SvgPicture(std::filesystem::path file, Vec2 size, float detail, std::string name)
        : Picture(size, std::move(name), std::min(detail, 1.f)), file_(std::move(file)) {}

    // At a detail of 0.25, 400 by 200 pixels are rendered as 100 by 50 and enlarged four times.
    // The clamp keeps at least one pixel a side for the raster.
    void Paint(cairo_t* context, Vec2 pixels) const override {
        if (Detail >= 1) return Render(context, pixels);
        const Vec2 fewer = glm::clamp(glm::ceil(pixels * Detail), 1.f, 4096.f);
        Raster coarse(int(fewer.x), int(fewer.y));
        // The temporary context is destroyed at the end of this statement, before `coarse` is read
        // as a source.
        Render(coarse.Open().get(), fewer);
        coarse.Paint(context, Rect::Between({0, 0}, fewer), Rect::Between({0, 0}, pixels));
    }
    void PaintInFull(cairo_t* context, Vec2 pixels) const override { Render(context, pixels); }

private:
    // Lays the document out in its own units and lets the context's scale bring it to `pixels`,
    // each axis by itself. A failure to load and one to render end in the same `error`, which is
    // logged and freed here; nothing is thrown.
    void Render(cairo_t* context, Vec2 pixels) const {
        GError* error = nullptr;
        if (RsvgHandle* document = rsvg_handle_new_from_file(file_.c_str(), &error)) {
            const RsvgRectangle viewport{0, 0, Size.x, Size.y};
            cairo_scale(context, double(pixels.x) / Size.x, double(pixels.y) / Size.y);
            rsvg_handle_render_document(document, context, &viewport, &error);
            g_object_unref(document);
        }
        if (!error) return;
        Log::Error(fmt::format("Cannot draw {}: {}", file_.string(), error->message));
        g_error_free(error);
    }

    std::filesystem::path file_;
};

class BitmapPicture : public Picture {
public:
    // The base is initialised before `raster_`, so the size is read before the bitmap is moved
    // from.
    explicit BitmapPicture(Bitmap bitmap)
        : Picture({bitmap.Width, bitmap.Height}), raster_(std::move(bitmap)) {}

    void Paint(cairo_t* context, Vec2 pixels) const override {
        raster_.Paint(context, Rect::Between({0, 0}, Size), Rect::Between({0, 0}, pixels));
    }

private:
    Raster raster_;
};

// Its size is just what the four corners need: a radius of 8, a stroke of 2 and a blur of 4 give 2
// * (8 + 4) = 24 units a side.
class BoxPicture : public Picture {
public:
    BoxPicture(float radius, float stroke, float blur)
        : Picture(Vec2(2 * (std::max({radius, stroke, 1.f}) + blur))),
          radius_(radius),
          stroke_(stroke),
          blur_(blur) {}

    void Paint(cairo_t* context, Vec2 pixels) const override {
        const Vec2 shaded = glm::clamp(glm::round(pixels), 1.f, 4096.f);
        Shade(shaded, shaded / Size)
            .Paint(context, Rect::Between({0, 0}, shaded), Rect::Between({0, 0}, pixels));
    }

    bool PaintReshaped(cairo_t* context, Vec2 pixels, Vec2 pixelsPerUnit) const override {
        const float reach =
            std::min(Size.x, std::min(pixels.x / pixelsPerUnit.x, pixels.y / pixelsPerUnit.y));
        // For 24 units at 2 pixels each, shown at 200 by 100, a corner is 24 pixels and the shaded
        // raster 49 a side. The single middle column is stretched over 152 pixels and the middle
        // row over 52, so the corners keep their shape.
        const Vec2 corner = glm::ceil(reach / 2 * pixelsPerUnit);
        const Vec2 shaded = glm::min(corner * 2.f + 1.f, pixels);
        const Vec2 border = glm::floor(shaded / 2.f);
        Shade(shaded, pixelsPerUnit).PaintSliced(context, Insets::Sides(border.x, border.y), pixels);
        return true;
    }

private:
    /// Works out one quarter from each pixel's depth below the outline, and mirrors it.
    Raster Shade(Vec2 pixels, Vec2 pixelsPerUnit) const {
        Raster raster(int(pixels.x), int(pixels.y));
        const float scale = std::min(pixelsPerUnit.x, pixelsPerUnit.y);
        const Vec2 half = pixels / pixelsPerUnit / 2.f;
        // With a blur, coverage reaches one half at a depth of `blur_` / 2. Widening the outline's
        // radius by as much gives that contour the radius asked for. The cap keeps opposite
        // corners from overlapping in a small box.
        const float radius = std::min({radius_ + blur_ / 2, half.x, half.y});
        // Rounding up includes the middle row and column of an odd size. That middle row is its
        // own mirror image, hence the check before the copy.
        for (int y = 0; y < (raster.Height + 1) / 2; ++y) {
            std::uint32_t* upper = &raster.Pixels[std::size_t(y) * raster.Width];
            const float dy = radius - (float(y) + 0.5f) / pixelsPerUnit.y;
            for (int x = 0; x < (raster.Width + 1) / 2; ++x) {
                const float dx = radius - (float(x) + 0.5f) / pixelsPerUnit.x;
                // Where both are positive, the pixel lies in the corner and the circle counts;
                // elsewhere the nearer straight edge does. With a radius of 8, a point 5 from the
                // left and 4 from the top has dx 3 and dy 4, so its depth is 8 - 5 = 3.
                const float depth =
                    radius - (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy));
                // The same byte in all four channels is premultiplied white: a coverage of 0.5
                // becomes 0x80808080.
                upper[x] = upper[raster.Width - 1 - x] =
                    std::uint32_t(Coverage(depth * scale, scale) * 255 + 0.5f) * 0x01010101;
            }
            std::uint32_t* lower = &raster.Pixels[std::size_t(raster.Height - 1 - y) * raster.Width];
            if (lower != upper) std::copy_n(upper, raster.Width, lower);
        }
        return raster;
    }

    // Without a blur, the edge is smoothed over one pixel. A stroke is the filled shape minus the
    // same shape moved inwards by the stroke's whole pixels, at least one: for 3 pixels, a depth
    // of 1.5 gives 1 - 0 and one of 3.5 gives 1 - 1. A blur takes precedence over the stroke.
    float Coverage(float depthInPixels, float scale) const {
        if (blur_ > 0) return glm::smoothstep(0.f, blur_ * scale, depthInPixels);
        const float filled = Clamp01(depthInPixels + 0.5f);
        if (stroke_ <= 0) return filled;
        return filled - Clamp01(depthInPixels + 0.5f - std::max(std::round(stroke_ * scale), 1.f));
    }

    float radius_, stroke_, blur_;
};

/// The numbers in an attribute of a tag.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    std::vector<float> numbers;
    // The leading space keeps `width` from matching inside `stroke-width`. The sum below lands on
    // the opening quote, which the loop's first increment skips; later increments skip the space
    // between two numbers. `24px` gives 24 and ends the list.
    std::size_t at = tag.find(fmt::format(" {}=", attribute));
    if (at == tag.npos) return numbers;
    at += attribute.size() + 2;
    while (++at < tag.size()) {
        float number = 0;
        const auto [end, error] = std::from_chars(&tag[at], tag.data() + tag.size(), number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = end - tag.data();
        if (at == tag.size() || tag[at] != ' ') break;
    }
    return numbers;
}

/// The root element's tag with spaces for all separators; empty when there is none.
std::string RootTag(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Reading up to each `>` passes over an XML declaration before the root. A file that cannot be
    // opened fails the first read and gives the empty string.
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (tag.find("<svg") == tag.npos) continue;
        std::ranges::replace_if(
            tag, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
        return tag;
    }
    return {};
}

// Width and height take precedence over the view box, whose last two numbers are its size. Zero
// makes `FromSvg` return null.
Vec2 DeclaredSize(std::string_view tag) {
    const auto width = Numbers(tag, "width"), height = Numbers(tag, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto view = Numbers(tag, "viewBox");
    return view.size() == 4 ? Vec2(view[2], view[3]) : Vec2(0);
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromSvg(const std::filesystem::path& file, std::string name) {
    const std::string tag = RootTag(file);
    const Vec2 size = DeclaredSize(tag);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const auto detail = Numbers(tag, "data-detail");
    return std::make_shared<SvgPicture>(file, size, detail.empty() ? 1 : detail[0], std::move(name));
}

std::shared_ptr<const Picture> Picture::FromBitmap(Bitmap bitmap) {
    if (bitmap.Pixels.empty()) return nullptr;
    return std::make_shared<BitmapPicture>(std::move(bitmap));
}

std::shared_ptr<const Picture> Picture::Box(float radius, float stroke, float blur) {
    return std::make_shared<BoxPicture>(radius, stroke, blur);
}

}  // namespace engine
