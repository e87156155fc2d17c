/*
 * Draws the steps of a plan through an SDL renderer, in the plan's order, so later steps land on
 * top. Each step sets its blend mode and clip, then sends its own mesh, or a quad built for it, as
 * premultiplied vertices. An image is uploaded at its first use and its texture stays in the
 * Rendition for later steps and frames.
 */
#include <SDL.h>

#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"

namespace engine {
namespace {

class GpuPainter : public Painter {
public:
    explicit GpuPainter(SDL_Renderer* target) : target_(target) {}

    void Paint(FramePlan plan) override {
        for (const PaintStep& step : plan) {
            const SDL_Rect clip{step.Bounds.left, step.Bounds.top, step.Bounds.Width(), step.Bounds.Height()};
            SDL_Texture* texture = step.Image ? TextureOf(*step.Image) : nullptr;
            // Without its texture the step would come out as a bare tinted shape, so it is left
            // out.
            if (step.Image && !texture) continue;

            const SDL_BlendMode blend = step.IsOpaque() ? SDL_BLENDMODE_NONE : premultiplied_;
            // SDL_RenderGeometry takes its blend mode from the texture, or from the renderer where
            // there is none.
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(target_, blend);
            SDL_RenderSetClipRect(target_, &clip);
            Submit(step.Shape.Indices.empty() ? Quad(step) : step.Shape, texture);
        }
        SDL_RenderSetClipRect(target_, nullptr);
    }

    void Present() override { SDL_RenderPresent(target_); }

private:
    static Mesh Quad(const PaintStep& step) {
        Mesh quad;
        if (!step.Image) {
            quad.AddQuad(step.Bounds.ToRect(), step.Tint);
            return quad;
        }
        quad.AddQuad(Rect::Between({0, 0}, step.Image->Window.ToRect().Size()), step.Tint);
        // The corners start in the image's own pixels, from (0, 0), and Placement carries them to
        // the target.
        for (Vertex& vertex : quad.Vertices) vertex.Position = step.Placement * vertex.Position;
        if (!step.IsUpright()) quad.Feather(1);
        return quad;
    }

    // Once this succeeds, the Rendition's Pixels are empty and only its Texture holds the image.
    // If creation fails they stay, so the next step can try again.
    SDL_Texture* TextureOf(Rendition& image) {
        if (image.Texture) return image.Texture.get();
        SDL_Texture* texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.Pixels.Width, image.Pixels.Height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, image.Pixels.Pixels.data(), image.Pixels.Width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        image.Texture.reset(texture, SDL_DestroyTexture);
        image.Pixels = {};
        return texture;
    }

    void Submit(const Mesh& mesh, SDL_Texture* texture) {
        vertices_.clear();
        for (const Vertex& vertex : mesh.Vertices) {
            // Alpha is in the top byte: 0x80400000 becomes red 64, green 0, blue 0, alpha 128.
            const std::uint32_t tint = Premultiplied(vertex.Tint);
            vertices_.push_back({{vertex.Position.x, vertex.Position.y},
                                 {Uint8(tint >> 16), Uint8(tint >> 8), Uint8(tint), Uint8(tint >> 24)},
                                 {Clamp01(vertex.Uv.x), Clamp01(vertex.Uv.y)}});
        }
        SDL_RenderGeometry(target_, texture, vertices_.data(), int(vertices_.size()), mesh.Indices.data(),
                           int(mesh.Indices.size()));
    }

    SDL_Renderer* target_;
    // Source colour is added unscaled, as it already carries its alpha: 64 at alpha 128 over 200
    // gives 64 + 200 * 127 / 255, about 164.
    const SDL_BlendMode premultiplied_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace

std::unique_ptr<Painter> Painter::ForGpu(SDL_Renderer* target) {
    return std::make_unique<GpuPainter>(target);
}

}  // namespace engine
