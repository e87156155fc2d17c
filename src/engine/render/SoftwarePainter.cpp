#include <SDL.h>
#include <pixman.h>

#include "engine/render/ImagePainting.h"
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

/// Repaints the boxes that changed in a frame of its own. Where that frame goes is left to a subclass.
class SoftwarePainter : public Painter {
public:
    void Paint(FramePlan plan) override {
        const PixelBox screen = plan.front().Bounds;
        if (screen != PixelBox{0, 0, frame_.Width, frame_.Height}) Resize(screen.Width(), screen.Height());
        const std::vector<PixelBox> changed = ChangedRegions(shown_, plan);
        for (const PixelBox& box : changed) {
            for (const PaintStep& step : plan) PaintPart(step, step.Bounds.Intersection(box));
        }
        shown_ = std::move(plan);
        Deliver(changed);
    }

protected:
    virtual void Resized() {}
    /// Takes the boxes of the frame that have just been repainted.
    virtual void Deliver(const std::vector<PixelBox>& changed) = 0;

    Raster frame_;

private:
    void Resize(int width, int height) {
        frame_ = Raster(width, height);
        canvas_ = Wrap(frame_.Pixels.data(), width, height, true);
        shown_.clear();
        Resized();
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

    void PaintImage(const PaintStep& step, const PixelBox& part) { engine::PaintImage(step, part, frame_); }

    /// Lays `source`, from its pixel (x, y), over a part of the frame.
    void Blend(pixman_image_t* source, int x, int y, pixman_image_t* mask, const PixelBox& part) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas_.get(), x, y, 0, 0, part.left, part.top,
                                 part.Width(), part.Height());
    }

    PixmanImage canvas_{nullptr, pixman_image_unref};
    FramePlan shown_;
};

/// Hands the frame to an SDL renderer as a texture, of which it updates the changed boxes.
class RendererPainter : public SoftwarePainter {
public:
    explicit RendererPainter(SDL_Renderer* target) : target_(target) {}

    void Present() override { SDL_RenderPresent(target_); }

private:
    void Resized() override {
        texture_.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         frame_.Width, frame_.Height));
    }

    void Deliver(const std::vector<PixelBox>& changed) override {
        for (const PixelBox& box : changed) {
            const SDL_Rect part{box.left, box.top, box.Width(), box.Height()};
            SDL_UpdateTexture(texture_.get(), &part,
                              &frame_.Pixels[std::size_t(part.y) * frame_.Width + part.x], frame_.Width * 4);
        }
        SDL_RenderCopy(target_, texture_.get(), nullptr, nullptr);
    }

    SDL_Renderer* target_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
};

/// Copies the changed boxes into the window's surface and sends only them to the display.
class WindowPainter : public SoftwarePainter {
public:
    explicit WindowPainter(SDL_Window* window) : window_(window) {}

    void ShowAllAgain() override { unsent_ = {{0, 0, frame_.Width, frame_.Height}}; }

    void Present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || unsent_.empty()) return unsent_.clear();
        const PixelBox room =
            PixelBox{0, 0, surface->w, surface->h}.Intersection({0, 0, frame_.Width, frame_.Height});
        rects_.clear();
        for (const PixelBox& unsent : unsent_) {
            const PixelBox box = unsent.Intersection(room);
            if (box.Empty()) continue;
            const auto* from = &frame_.Pixels[std::size_t(box.top) * frame_.Width + box.left];
            auto* to = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(box.top) * surface->pitch +
                       std::size_t(box.left) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_RGB888, from, frame_.Width * 4,
                              surface->format->format, to, surface->pitch);
            rects_.push_back({box.left, box.top, box.Width(), box.Height()});
        }
        unsent_.clear();
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    }

private:
    void Resized() override { ShowAllAgain(); }

    void Deliver(const std::vector<PixelBox>& changed) override {
        unsent_.insert(unsent_.end(), changed.begin(), changed.end());
    }

    SDL_Window* window_;
    std::vector<PixelBox> unsent_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Painter> Painter::ForSoftware(SDL_Renderer* target) {
    return std::make_unique<RendererPainter>(target);
}

std::unique_ptr<Painter> Painter::ForWindow(SDL_Window* window) {
    return std::make_unique<WindowPainter>(window);
}

}  // namespace engine
