#include <SDL.h>
#include <pixman.h>

#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Triangles.h"

namespace engine {
namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

PixmanImage Wrap(std::uint32_t* pixels, int width, int height, bool opaque) {
    const auto format = opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    return {pixman_image_create_bits(format, width, height, pixels, width * 4), pixman_image_unref};
}

PixmanImage Solid(Color color) {
    const std::uint32_t pixel = Premultiplied(color);
    const auto channel = [&](int shift) { return std::uint16_t((pixel >> shift & 255) * 0x101); };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&wide), pixman_image_unref};
}

/// Makes `image` read as if placed by `step` and seen from `corner` of the target.
void Resample(pixman_image_t* image, const PaintStep& step, Vec2 corner) {
    const Affine back = step.Placement.Inverse() * Affine{.origin = corner};
    const auto fixed = [](float value) {
        return pixman_fixed_t(std::clamp(value, -3e4f, 3e4f) * pixman_fixed_1);
    };
    const pixman_transform_t transform{{{fixed(back.xAxis.x), fixed(back.yAxis.x), fixed(back.origin.x)},
                                        {fixed(back.xAxis.y), fixed(back.yAxis.y), fixed(back.origin.y)},
                                        {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Around a turned image lies transparency, which smooths its edges.
    pixman_image_set_repeat(image, step.IsUpright() ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
}

class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(SDL_Renderer* target) : target_(target) {}

    void Paint(FramePlan plan) override {
        const PixelBox screen = plan.front().Bounds;
        if (screen != PixelBox{0, 0, frame_.Width, frame_.Height}) Resize(screen.Width(), screen.Height());
        if (const PixelBox changed = ChangedRegion(shown_, plan); !changed.Empty()) {
            for (const PaintStep& step : plan) PaintPart(step, step.Bounds.Intersection(changed));
            const SDL_Rect part{changed.left, changed.top, changed.Width(), changed.Height()};
            SDL_UpdateTexture(texture_.get(), &part,
                              &frame_.Pixels[std::size_t(part.y) * frame_.Width + part.x], frame_.Width * 4);
        }
        shown_ = std::move(plan);
        SDL_RenderCopy(target_, texture_.get(), nullptr, nullptr);
    }

private:
    void Resize(int width, int height) {
        frame_ = Raster(width, height);
        canvas_ = Wrap(frame_.Pixels.data(), width, height, true);
        texture_.reset(
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height));
        shown_.clear();
    }

    void PaintPart(const PaintStep& step, const PixelBox& part) {
        if (part.Empty()) return;
        if (!step.Shape.Indices.empty()) {
            PaintTriangles(step.Shape, step.Image ? &step.Image->Pixels : nullptr, part, frame_);
        } else if (step.Image) {
            PaintImage(step, part);
        } else {
            Blend(Solid(step.Tint).get(), 0, 0, nullptr, part);
        }
    }

    void PaintImage(const PaintStep& step, const PixelBox& part) {
        Raster& raster = step.Image->Pixels;
        const PixmanImage image =
            Wrap(raster.Pixels.data(), raster.Width, raster.Height, step.Image->Opaque && step.IsUpright());
        Vec2 corner = step.Placement.origin;
        if (!step.IsPlainCopy()) {
            corner = step.Bounds.ToRect().Min();
            Resample(image.get(), step, corner);
        }
        const int x = part.left - int(corner.x), y = part.top - int(corner.y);

        if (step.Tint == Color{}) return Blend(image.get(), x, y, nullptr, part);
        const PixmanImage tint = Solid(step.Tint);
        if (step.Tint.WithAlpha(1) == Color{}) return Blend(image.get(), x, y, tint.get(), part);

        scratch_.resize(std::max(scratch_.size(), std::size_t(part.Area())));
        const PixmanImage tinted = Wrap(scratch_.data(), part.Width(), part.Height(), false);
        pixman_image_set_component_alpha(tint.get(), true);
        pixman_image_composite32(PIXMAN_OP_SRC, image.get(), tint.get(), tinted.get(), x, y, 0, 0, 0, 0,
                                 part.Width(), part.Height());
        Blend(tinted.get(), 0, 0, nullptr, part);
    }

    /// Lays `source`, from its pixel (x, y), over a part of the frame.
    void Blend(pixman_image_t* source, int x, int y, pixman_image_t* mask, const PixelBox& part) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas_.get(), x, y, 0, 0, part.left, part.top,
                                 part.Width(), part.Height());
    }

    SDL_Renderer* target_;
    Raster frame_;
    PixmanImage canvas_{nullptr, pixman_image_unref};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
    FramePlan shown_;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace

std::unique_ptr<Painter> Painter::ForSoftware(SDL_Renderer* target) {
    return std::make_unique<SoftwarePainter>(target);
}

}  // namespace engine
