#include "engine/render/Renderer.h"

#include <SDL.h>

#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

std::unique_ptr<Painter> PainterFor(SDL_Renderer* target, SDL_Window* window) {
    if (!target) return Painter::ForWindow(window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? Painter::ForSoftware(target) : Painter::ForGpu(target);
}

/// About a tenth of a second: longer, and an answer to a press would seem slow.
constexpr int kMostHeldFrames = 6;

}  // namespace

struct Renderer::Parts {
    SDL_Renderer* Target;
    SDL_Window* Window = nullptr;
    std::unique_ptr<Painter> Brush = PainterFor(Target, Window);
    RasterCache Cache;
    DrawList Composed, Shown;
    /// The size at which the target shows `Shown` for good; empty while it does not.
    PixelBox ShownAt;
    /// The size at which the target shows `Shown` whole, but with a stand-in; empty while it does not.
    PixelBox StandInAt;
    bool Holds = false;
    /// Frames in a row that kept the last drawing while workers rasterised.
    int Held = 0;

    PixelBox Output() const {
        PixelBox output;
        if (Target) {
            SDL_GetRendererOutputSize(Target, &output.right, &output.bottom);
        } else {
            SDL_GetWindowSizeInPixels(Window, &output.right, &output.bottom);
        }
        return output;
    }

    /// Answers false when it held the last drawing.
    bool Draw(const DrawList& list, bool exact, bool mayHold = false) {
        const PixelBox output = Output();
        if (output.Empty()) return true;
        Cache.BeginFrame(output.Area(), exact);
        std::optional<FramePlan> plan;
        const CoverFinder covers = Brush->Covers();
        if (mayHold) plan = PlanFrameUnlessWaiting(list, output.Width(), output.Height(), Cache, covers);
        if (!plan && !mayHold) plan = PlanFrame(list, output.Width(), output.Height(), Cache, covers);
        if (plan) Brush->Paint(std::move(*plan));
        Cache.EndFrame();
        if (plan) ShownAt = StandInAt = {};
        return bool(plan);
    }
};

Renderer::Renderer(SDL_Renderer* target) : parts_(new Parts{target}) {}
Renderer::Renderer(SDL_Window* window) : parts_(new Parts{nullptr, window}) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
    parts_->Draw(list, false);
}

void Renderer::DrawExactly(const DrawList& list) {
    parts_->Draw(list, true);
}

bool Renderer::DrawScenes(bool force, const std::function<void(DrawList&)>& above) {
    Parts& parts = *parts_;
    Canvas::ForceUpdateAll();
    parts.Composed.Clear();
    ComposeFrame(parts.Composed);
    if (above) above(parts.Composed);
    const bool changed = parts.Composed != parts.Shown;
    if (!force && !changed && parts.ShownAt == parts.Output()) return false;

    const bool mayHold = parts.Holds && !force && parts.Held < kMostHeldFrames;
    if (!parts.Draw(parts.Composed, false, mayHold)) {
        ++parts.Held;
        parts.ShownAt = parts.StandInAt = {};
        return false;
    }
    parts.Held = 0;
    std::swap(parts.Composed, parts.Shown);
    (parts.Cache.UsedStandIn() ? parts.StandInAt : parts.ShownAt) = parts.Output();
    if (force) parts.Brush->ShowAllAgain();
    if (changed) {
        // Only a change where the pointer is can put something else under it.
        const auto boxes = parts.Brush->Changed();
        if (!boxes || force) {
            Pointer::ScreenChanged();
        } else {
            const int height = parts.Output().Height();
            for (const PixelBox& box : *boxes) {
                Pointer::ScreenChangedWithin(
                    {float(box.left), float(height - box.bottom), float(box.Width()), float(box.Height())});
            }
        }
    }
    return true;
}

void Renderer::HoldWhileRasterising(bool holds) {
    parts_->Holds = holds;
}

void Renderer::Present() {
    parts_->Brush->Present();
}

bool Renderer::Settling() const {
    return parts_->ShownAt != parts_->Output();
}

bool Renderer::OnlySharpening() const {
    return parts_->ShownAt.Empty() && parts_->StandInAt == parts_->Output();
}

void Renderer::DropTextures() {
    const bool holds = parts_->Holds;
    parts_.reset(new Parts{parts_->Target, parts_->Window});
    parts_->Holds = holds;
}

}  // namespace engine
