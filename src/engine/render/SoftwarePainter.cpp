#include <SDL.h>
#include <pixman.h>

#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/ImagePainting.h"
#include "engine/render/Painter.h"
#include "engine/render/PixmanImages.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Triangles.h"

namespace engine {
namespace {

/// So many opaque middles of images are kept before those of images that have gone are looked for.
constexpr std::size_t kLeastKeptMiddles = 256;

/// A set of pixels.
class Region {
public:
    Region() { pixman_region32_init(&region_); }
    explicit Region(const PixelBox& box) {
        pixman_region32_init_rect(&region_, box.left, box.top, unsigned(box.Width()), unsigned(box.Height()));
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region() { pixman_region32_fini(&region_); }

    bool Empty() const { return !pixman_region32_not_empty(&region_); }
    std::span<const pixman_box32_t> Boxes() const {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
        return {boxes, std::size_t(count)};
    }
    void Clear() { pixman_region32_clear(&region_); }
    void Add(const PixelBox& box) {
        if (box.Empty()) return;
        pixman_region32_union_rect(&region_, &region_, box.left, box.top, unsigned(box.Width()),
                                   unsigned(box.Height()));
    }
    void Remove(const PixelBox& box) {
        if (box.Empty()) return;
        const Region cut(box);
        pixman_region32_subtract(&region_, &region_, &cut.region_);
    }
    void Add(const Region& other) { pixman_region32_union(&region_, &region_, &other.region_); }
    void Remove(const Region& other) { pixman_region32_subtract(&region_, &region_, &other.region_); }

private:
    pixman_region32_t region_;
};

/// The box of pixels in the middle of `raster` that are all opaque and as wide as it allows, as for a card
/// with round corners its whole width between the corners; empty when the middle shows through.
PixelBox OpaqueMiddle(const Raster& raster) {
    const auto opaque = [&](int x, int y) {
        return raster.Pixels[std::size_t(y) * raster.Width + x] >> 24 == 255;
    };
    const int midX = raster.Width / 2, midY = raster.Height / 2;
    if (raster.Width == 0 || raster.Height == 0 || !opaque(midX, midY)) return {};
    PixelBox box{midX, midY, midX + 1, midY + 1};
    while (box.left > 0 && opaque(box.left - 1, midY)) --box.left;
    while (box.right < raster.Width && opaque(box.right, midY)) ++box.right;
    const auto opaqueRow = [&](int y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    while (box.top > 0 && opaqueRow(box.top - 1)) --box.top;
    while (box.bottom < raster.Height && opaqueRow(box.bottom)) ++box.bottom;
    return box;
}

/// Repaints the boxes that changed in a frame, which keeps what was painted into it last: one of its own, or
/// pixels that a subclass lends it. Where the frame goes is left to a subclass. Within a box, what opaque
/// steps above hide is not painted.
class SoftwarePainter : public Painter {
public:
    void Paint(FramePlan plan) override {
        const PixelBox screen = plan.front().Bounds;
        const Frame next = FrameFor(screen.Width(), screen.Height());
        if (next.Fresh || next.Pixels.Pixels.data() != frame_.Pixels.data() ||
            next.Pixels.Width != frame_.Width || next.Pixels.Height != frame_.Height) {
            Aim(next.Pixels);
        }
        const std::vector<PixelBox> changed = ChangedRegions(shown_, plan);
        for (const PixelBox& box : changed) {
            Region uncovered(box);
            FindShown(plan, uncovered);
            PaintShown();
        }
        shown_ = std::move(plan);
        Deliver(changed);
    }

protected:
    /// Pixels to paint a frame into.
    struct Frame {
        RasterView Pixels;
        /// They do not hold what was painted last, even where they are where it was painted.
        bool Fresh = false;
    };

    /// Where the next frame, of `width` by `height` pixels, is painted. By default a frame of its own.
    virtual Frame FrameFor(int width, int height) { return OwnFrame(width, height); }
    /// The painter's own frame of that size; `Fresh` when it is new.
    Frame OwnFrame(int width, int height) {
        if (own_.Width == width && own_.Height == height) return {own_};
        own_ = Raster(width, height);
        return {own_, true};
    }
    /// Lets its own frame go, while it paints elsewhere.
    void DropOwnFrame() { own_ = {}; }
    bool PaintsOwnFrame() const { return frame_.Pixels.data() == own_.Pixels.data() && !own_.Pixels.empty(); }
    /// It paints into new pixels, which hold nothing yet.
    virtual void Resized() {}
    /// Takes the boxes of the frame that have just been repainted.
    virtual void Deliver(const std::vector<PixelBox>& changed) = 0;

    /// Where it paints.
    RasterView frame_;

private:
    /// A part of a step that shows.
    struct Shown {
        const PaintStep* Step;
        PixelBox Part;
    };

    void Aim(RasterView pixels) {
        frame_ = pixels;
        canvas_ = Wrap(frame_.Pixels.data(), frame_.Width, frame_.Height, true);
        shown_.clear();
        Resized();
    }

    /// Finds, from the top, what shows of each of `steps` within `uncovered`, and takes out of that what
    /// they cover. The parts go to `shownParts_`, from the top. What is resampled or a mesh gets one part
    /// that holds all that shows of it, as the sums along its rows might round otherwise elsewhere; the
    /// pixels in it that a step above hides are then painted again by that step.
    void FindShown(std::span<const PaintStep> steps, Region& uncovered) {
        std::vector<Shown>& parts = shownParts_;
        for (const PaintStep& step : steps | std::views::reverse) {
            if (uncovered.Empty()) return;
            const bool whole = !step.Shape.Indices.empty() || (step.Image && !step.IsPlainCopy());
            const std::size_t first = parts.size();
            PixelBox all;
            for (const pixman_box32_t& box : uncovered.Boxes()) {
                const PixelBox part = PixelBox{box.x1, box.y1, box.x2, box.y2}.Intersection(step.Bounds);
                if (part.Empty()) continue;
                all = all.Union(part);
                if (!whole) parts.push_back({&step, part});
            }
            if (whole && !all.Empty()) parts.push_back({&step, all});
            if (parts.size() > first) uncovered.Remove(Cover(step));
        }
    }

    /// Paints the parts, from the bottom, and forgets them.
    void PaintShown() {
        for (const Shown& shown : shownParts_ | std::views::reverse) PaintPart(*shown.Step, shown.Part);
        shownParts_.clear();
    }

    /// What of the target a step hides: nothing shows through it there.
    PixelBox Cover(const PaintStep& step) {
        if (step.IsOpaque()) return step.Bounds;
        if (!step.Image || step.Tint.a < 1 || !step.Shape.Indices.empty() || !step.IsPlainCopy()) return {};
        if (middles_.size() > 2 * keptMiddles_) {
            std::erase_if(middles_, [](const auto& middle) { return middle.second.first.expired(); });
            keptMiddles_ = std::max(middles_.size(), kLeastKeptMiddles);
        }
        auto [kept, fresh] = middles_.try_emplace(step.Image.get());
        if (fresh || kept->second.first.expired())
            kept->second = {step.Image, OpaqueMiddle(step.Image->Pixels)};
        const PixelBox& middle = kept->second.second;
        const int x = int(step.Placement.origin.x), y = int(step.Placement.origin.y);
        return PixelBox{middle.left + x, middle.top + y, middle.right + x, middle.bottom + y}.Intersection(
            step.Bounds);
    }

    void PaintPart(const PaintStep& step, const PixelBox& part) {
        if (part.Empty()) return;
        if (!step.Shape.Indices.empty()) {
            PaintTriangles(step.Shape, step.Image ? &step.Image->Pixels : nullptr, part, frame_);
        } else if (step.Image) {
            PaintImage(step, part, frame_);
        } else {
            Blend(Solid(step.Tint).get(), 0, 0, nullptr, part);
        }
    }

    /// Lays `source`, from its pixel (x, y), over a part of the frame.
    void Blend(pixman_image_t* source, int x, int y, pixman_image_t* mask, const PixelBox& part) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas_.get(), x, y, 0, 0, part.left, part.top,
                                 part.Width(), part.Height());
    }

    Raster own_;
    PixmanImage canvas_{nullptr, pixman_image_unref};
    FramePlan shown_;
    std::vector<Shown> shownParts_;
    /// The opaque middles of the images painted lately.
    std::unordered_map<const Rendition*, std::pair<std::weak_ptr<Rendition>, PixelBox>> middles_;
    /// Those that outlived the last look for images that are gone.
    std::size_t keptMiddles_ = kLeastKeptMiddles;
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

/// Paints straight into the window's surface where that holds pixels as the frame does, else into a frame of
/// its own whose changed boxes it copies there, and sends only what changed to the display.
class WindowPainter : public SoftwarePainter {
public:
    explicit WindowPainter(SDL_Window* window) : window_(window) {}

    void ShowAllAgain() override { unsent_ = {{0, 0, frame_.Width, frame_.Height}}; }

    void Present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || unsent_.empty()) return unsent_.clear();
        // A surface made since the frame was painted holds none of it: the next frame paints it whole.
        const bool direct = !PaintsOwnFrame();
        if (direct && surface->userdata != this) return unsent_.clear();
        const PixelBox room =
            PixelBox{0, 0, surface->w, surface->h}.Intersection({0, 0, frame_.Width, frame_.Height});
        rects_.clear();
        for (const PixelBox& unsent : unsent_) {
            const PixelBox box = unsent.Intersection(room);
            if (box.Empty()) continue;
            if (!direct) Copy(box, *surface);
            rects_.push_back({box.left, box.top, box.Width(), box.Height()});
        }
        unsent_.clear();
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    }

private:
    Frame FrameFor(int width, int height) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || surface->w != width || surface->h != height || surface->pitch != width * 4 ||
            surface->format->format != SDL_PIXELFORMAT_RGB888) {
            return OwnFrame(width, height);
        }
        DropOwnFrame();
        // SDL makes the surface anew, blank, when the window's size changes; one that is not marked is new.
        const bool fresh = surface->userdata != this;
        surface->userdata = this;
        return {{static_cast<std::uint32_t*>(surface->pixels), width, height}, fresh};
    }

    void Resized() override { ShowAllAgain(); }

    void Deliver(const std::vector<PixelBox>& changed) override {
        unsent_.insert(unsent_.end(), changed.begin(), changed.end());
    }

    void Copy(const PixelBox& box, SDL_Surface& surface) const {
        const auto* from = &frame_.Pixels[std::size_t(box.top) * frame_.Width + box.left];
        auto* to = static_cast<std::uint8_t*>(surface.pixels) + std::size_t(box.top) * surface.pitch +
                   std::size_t(box.left) * surface.format->BytesPerPixel;
        SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_RGB888, from, frame_.Width * 4,
                          surface.format->format, to, surface.pitch);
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
