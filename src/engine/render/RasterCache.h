#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Workers.h"
#include "engine/render/Artwork.h"
#include "engine/render/Raster.h"

struct SDL_Texture;

namespace engine {

struct RenditionAlphas;

/// An artwork, or a part of it, rasterised at one scale.
struct Rendition {
    Vec2 Scale;
    /// Which of the artwork's pixels at that scale it holds.
    PixelBox Window;
    /// A painter that makes a texture of these may let them go.
    Raster Pixels;
    std::shared_ptr<SDL_Texture> Texture;
    /// Its pixels' alphas alone, which the software painter makes of a picture that it lays as a shadow.
    std::shared_ptr<const RenditionAlphas> Alphas;
    bool Opaque = false;
    /// Asked ahead at less detail than it will be shown at, to stand in for the sharp one until that is
    /// rasterised.
    bool Preview = false;
    std::uint64_t LastFrame = 0;
};

/// Keeps the renditions that were drawn last, within a memory bound scaled to the screen, beyond which only
/// those of the frame being drawn stay. A large picture of little detail, like a smooth backdrop, comes at
/// that detail, to be enlarged as it is drawn. While an artwork's scale changes from
/// frame to frame, one of another scale stands in for it; a scale that lasts two frames gets its own.
/// Once a frame has spent a few milliseconds on rasterising, whatever can wait is left to the next ones.
/// A sprite that a stand-in serves for meanwhile, or that can wait, is rasterised on a worker, and so is
/// what is about to be shown.
class RasterCache {
public:
    struct Request {
        /// Snapped.
        Vec2 Scale;
        /// Where the scale will probably come to rest, and so the best one for a stand-in.
        Vec2 RestingScale;
        /// What is seen, in the artwork's space.
        Rect Needed;
        /// It is only just fading in, so nobody misses it for a frame or two.
        bool CanWait = false;
    };

    RasterCache();
    RasterCache(const RasterCache&) = delete;
    /// Does not wait for a trimming of the heap that has not begun.
    ~RasterCache();

    /// An `exact` frame gets no stand-ins.
    void BeginFrame(std::int64_t screenPixels, bool exact);
    /// Null only for a request that can wait.
    std::shared_ptr<Rendition> Get(const Artwork& art, const Request& request);
    /// Has a sprite rasterised whole at `scale` on a worker, unless it is here or on its way. What this frame
    /// asks ahead for counts as used. A `Get` at that scale takes the result, waiting for it if it must. A
    /// sprite that would take much of the budget is asked for at half the detail, a preview that stands in
    /// until the sharp one, set going when it is first shown, is done.
    void Prefetch(const Artwork& art, Vec2 scale);
    /// Until `EndLookAhead`, what would be rasterised on the main thread, or waited for from a worker, is
    /// left to a worker where it can be, and answered with null.
    void BeginLookAhead();
    /// Whether that left anything to a worker; the frame is then planned again, and its requests wait, or it
    /// is dropped.
    bool EndLookAhead();
    /// Evicts, but nothing that this frame uses.
    void EndFrame();

    /// Whether this frame got a stand-in, or nothing, for any request.
    bool UsedStandIn() const { return usedStandIn_; }
    std::int64_t Bytes() const { return bytes_; }

private:
    struct Job {
        Vec2 Scale;
        Work<std::shared_ptr<Rendition>> Result;
        std::int64_t Bytes = 0;
    };
    struct Family {
        std::vector<std::shared_ptr<Rendition>> Renditions;
        /// Rasterising on workers.
        std::vector<Job> Jobs;
        /// Scales that got a stand-in lately, with the frame.
        std::vector<std::pair<Vec2, std::uint64_t>> Waiting;
        /// Scales that are a picture's own detail, kept for a larger one.
        std::vector<Vec2> Coarse;
        /// The last request that a rendition at its own scale answered, with it: a frame that shows the
        /// picture as the last one did asks the same again, and is answered without a search, and so is
        /// one that asks for another part of it that the same rendition holds first.
        Request LastAsked;
        std::int64_t LastScreenPixels = 0;
        std::shared_ptr<Rendition> LastAnswer;
    };

    static const std::shared_ptr<Rendition>& FirstHolding(const Artwork& art, const Family& family,
                                                          const Rect& needed);
    std::shared_ptr<Rendition> Find(const Artwork& art, Family& family, const Request& request);
    bool HasSettled(Family& family, Vec2 scale) const;
    std::shared_ptr<Rendition> Rasterize(const Artwork& art, Family& family, Vec2 scale, const Rect& needed);
    static bool HasJob(const Family& family, Vec2 scale);
    /// False when this one is for the main thread. Lets idle renditions go first where what is being
    /// rasterised would take the cache over its budget, so that old and new art are not held at once.
    bool StartJob(const Artwork& art, Family& family, Vec2 scale, bool preview = false);
    /// Takes in the jobs that are done, or with `waitFor` the one of that scale, done or not.
    std::shared_ptr<Rendition> TakeJobs(Family& family, std::optional<Vec2> waitFor = std::nullopt);
    std::shared_ptr<Rendition> Keep(Family& family, std::shared_ptr<Rendition> rendition);
    /// Scaled to the screen.
    std::int64_t Budget() const;
    /// The scale at which an artwork shown at `scale` is kept: that, or for a picture of little detail that
    /// would take much of the budget, its own detail, at which it is enlarged as it is drawn.
    Vec2 Kept(const Artwork& art, Family& family, Vec2 scale) const;
    /// Whether `scale` is such a detail, at which the picture is painted in full.
    static bool IsCoarse(const Family& family, Vec2 scale);
    /// The least lately used of what no frame from `usedBefore` on has used, down to within the budget.
    /// Leaves the families in place, so that one being looked at stays valid. While a frame is planned,
    /// what the last one showed is still on screen and held by the painter, so letting it go would free
    /// nothing.
    void EvictIdle(std::uint64_t usedBefore);

    std::unordered_map<Artwork, Family, Artwork::Hash> families_;
    std::uint64_t frame_ = 0;
    std::int64_t screenPixels_ = 0;
    std::int64_t bytes_ = 0;
    /// Of what workers are rasterising.
    std::int64_t pendingBytes_ = 0;
    /// Of what was let go since the heap was last trimmed.
    std::int64_t evictedSinceTrim_ = 0;
    /// Gives the heap's free pages back to the system, a little later, unless the cache has gone by then.
    std::shared_ptr<std::promise<void>> stop_;
    std::shared_future<void> stopTrim_;
    std::future<void> trim_;
    std::chrono::nanoseconds timeSpent_{};
    int runningJobs_ = 0;
    bool lookingAhead_ = false;
    bool startedAhead_ = false;
    bool exact_ = false;
    bool usedStandIn_ = false;
};

}  // namespace engine
