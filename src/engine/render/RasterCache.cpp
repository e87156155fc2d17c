#include "engine/render/RasterCache.h"

#include <cairo.h>
#include <malloc.h>

namespace engine {
namespace {

/// What the renditions may take beside those of the frame being drawn: enough for the art of a screen or
/// two, so that going back and forth between screens rarely rasterises again, and no more, since at the
/// sizes of large screens each picture as large as the screen takes megabytes.
constexpr std::int64_t kMinBudget = 24 << 20;
constexpr std::int64_t kBudgetInScreens = 2;
/// Counted for each rendition, for the text layout and the bookkeeping that it keeps alive.
constexpr std::int64_t kOverhead = 4 << 10;
constexpr std::chrono::milliseconds kTimeForRasterising{2};
/// Pictures smaller than what the allocator maps by itself leave holes in its heap when they go, and the
/// heap keeps those pages. Once so many bytes of pictures have gone, as when a screen is left, the free
/// pages amid the heap go back to the system: that takes half a millisecond or more.
constexpr std::int64_t kTrimAfter = 4 << 20;
constexpr std::chrono::milliseconds kTrimLater{500};
/// Rasterising on workers at once; beyond that the main thread does it.
constexpr int kMaxJobs = 32;
constexpr float kMaxMagnification = 1.3f;
/// A preview's detail, and how far it may be enlarged.
constexpr float kPreviewDetail = 0.5f;
constexpr float kMaxPreviewMagnification = 2.1f;
/// A picture of little detail whose sharp pixels would take more than one part in so many of the budget is
/// kept at its own detail, and enlarged as it is drawn. On a small screen, where it takes little, it is kept
/// sharp, which costs less to draw.
constexpr std::int64_t kCoarsePartsOfBudget = 6;
/// A sprite asked ahead takes at most one part in so many of the budget at full detail.
constexpr std::int64_t kPrefetchedPartsOfBudget = 6;
/// In half screens, the most that a worker rasterises whole: a picture somewhat wider than the screen,
/// which slides across it, but not one enlarged far beyond it.
constexpr std::int64_t kMostWholeOnWorker = 3;
/// Pixels a side; above it, only the part that is seen is ever rasterised.
constexpr int kMaxWholeSide = 4096;

std::int64_t BytesOf(const Rendition& rendition) {
    return rendition.Window.Area() * 4 + kOverhead;
}

PixelBox PixelsOf(const Artwork& art, const Rect& part, Vec2 scale, float margin) {
    return PixelBox::Around(Rect::Between(part.Min() * scale - margin, part.Max() * scale + margin))
        .Intersection(art.Pixels(scale));
}

bool Holds(const Rendition& rendition, const Artwork& art, const Rect& part) {
    const PixelBox needed = PixelsOf(art, part, rendition.Scale, 0);
    return needed.Empty() || rendition.Window.Contains(needed);
}

/// Safe on any thread for a sprite, whose pictures never change. `inFull` for a picture of little detail that
/// is kept at it.
std::shared_ptr<Rendition> Paint(const Artwork& art, Vec2 scale, PixelBox window, bool preview, bool inFull) {
    auto rendition = std::make_shared<Rendition>(Rendition{scale, window, {window.Width(), window.Height()}});
    rendition->Preview = preview;
    {
        const CairoContext context = rendition->Pixels.Open();
        cairo_translate(context.get(), -window.left, -window.top);
        art.Paint(context.get(), scale, inFull);
    }
    rendition->Opaque = rendition->Pixels.IsOpaque();
    return rendition;
}

}  // namespace

void RasterCache::BeginFrame(std::int64_t screenPixels, bool exact) {
    ++frame_;
    screenPixels_ = screenPixels;
    exact_ = exact;
    usedStandIn_ = false;
    timeSpent_ = {};
}

std::shared_ptr<Rendition> RasterCache::Get(const Artwork& art, const Request& asked) {
    Family& family = families_[art];
    // With no job that could bring a better one, the same request finds the same rendition.
    const Request& last = family.LastAsked;
    if (family.LastAnswer && family.Jobs.empty() && last.Scale == asked.Scale &&
        last.RestingScale == asked.RestingScale && last.CanWait == asked.CanWait &&
        family.LastScreenPixels == screenPixels_ &&
        (last.Needed == asked.Needed || FirstHolding(art, family, asked.Needed) == family.LastAnswer)) {
        family.LastAnswer->LastFrame = frame_;
        family.LastAsked = asked;
        return family.LastAnswer;
    }
    Request request = asked;
    request.Scale = Kept(art, family, asked.Scale);
    request.RestingScale = Kept(art, family, asked.RestingScale);
    auto rendition = Find(art, family, request);
    if (rendition) rendition->LastFrame = frame_;
    const bool exact = rendition && rendition->Scale == request.Scale;
    usedStandIn_ |= !exact;
    family.LastAsked = asked;
    family.LastScreenPixels = screenPixels_;
    family.LastAnswer = exact ? rendition : nullptr;
    return rendition;
}

void RasterCache::Prefetch(const Artwork& art, Vec2 shownScale) {
    Family& family = families_[art];
    Vec2 scale = Kept(art, family, shownScale);
    TakeJobs(family);
    const auto whole = [&](Vec2 at) {
        const PixelBox window = art.Pixels(at);
        const auto found = std::ranges::find_if(family.Renditions, [&](const auto& rendition) {
            return rendition->Scale == at && rendition->Window.Contains(window);
        });
        return found == family.Renditions.end() ? nullptr : found->get();
    };
    if (Rendition* sharp = whole(scale)) {
        sharp->LastFrame = frame_;
        return;
    }
    const bool preview = art.Pixels(scale).Area() * 4 > Budget() / kPrefetchedPartsOfBudget;
    if (preview) scale = art.Snap(scale * kPreviewDetail);
    if (Rendition* ready = whole(scale)) {
        ready->LastFrame = frame_;
    } else if (!HasJob(family, scale)) {
        StartJob(art, family, scale, preview);
    }
}

bool RasterCache::HasJob(const Family& family, Vec2 scale) {
    return std::ranges::any_of(family.Jobs, [&](const Job& job) { return job.Scale == scale; });
}

bool RasterCache::StartJob(const Artwork& art, Family& family, Vec2 scale, bool preview) {
    // Text layouts belong to the main thread, and so does what is only partly rasterised.
    const PixelBox window = art.Pixels(scale);
    if (art.Text || runningJobs_ >= kMaxJobs || window.Empty() ||
        window.Area() > screenPixels_ * kMostWholeOnWorker / 2 ||
        std::max(window.Width(), window.Height()) > kMaxWholeSide) {
        return false;
    }
    const std::int64_t bytes = window.Area() * 4;
    family.Jobs.push_back(
        {scale, StartWork(Paint, art, scale, window, preview, IsCoarse(family, scale)), bytes});
    ++runningJobs_;
    pendingBytes_ += bytes;
    if (bytes_ + pendingBytes_ > Budget()) EvictIdle(frame_ - 1);
    return true;
}

std::shared_ptr<Rendition> RasterCache::TakeJobs(Family& family, std::optional<Vec2> waitFor) {
    std::shared_ptr<Rendition> awaited;
    std::erase_if(family.Jobs, [&](Job& job) {
        const bool awaits = job.Scale == waitFor;
        if (!awaits && job.Result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        const auto start = std::chrono::steady_clock::now();
        pendingBytes_ -= job.Bytes;
        auto rendition = Keep(family, job.Result.get());
        --runningJobs_;
        if (awaits) {
            timeSpent_ += std::chrono::steady_clock::now() - start;
            awaited = std::move(rendition);
        }
        return true;
    });
    return awaited;
}

std::shared_ptr<Rendition> RasterCache::Keep(Family& family, std::shared_ptr<Rendition> rendition) {
    rendition->LastFrame = frame_;
    bytes_ += BytesOf(*rendition);
    // Within the frame too, so that rasterising the art of a new screen lets that of the old one go as it
    // goes, rather than both being held till the frame ends.
    if (bytes_ + pendingBytes_ > Budget()) EvictIdle(frame_ - 1);
    return family.Renditions.emplace_back(std::move(rendition));
}

Vec2 RasterCache::Kept(const Artwork& art, Family& family, Vec2 scale) const {
    const float detail = art.Detail();
    if (detail >= 1 || art.Pixels(scale).Area() * 4 <= Budget() / kCoarsePartsOfBudget) return scale;
    const Vec2 coarse = art.Snap(glm::ceil(scale * detail));
    if (!IsCoarse(family, coarse)) family.Coarse.push_back(coarse);
    return coarse;
}

bool RasterCache::IsCoarse(const Family& family, Vec2 scale) {
    return std::ranges::find(family.Coarse, scale) != family.Coarse.end();
}

std::int64_t RasterCache::Budget() const {
    return std::max(kMinBudget, kBudgetInScreens * screenPixels_ * 4);
}

void RasterCache::EvictIdle(std::uint64_t usedBefore) {
    std::vector<std::pair<std::shared_ptr<Rendition>, Family*>> idle;
    for (auto& [art, family] : families_) {
        for (const auto& rendition : family.Renditions) {
            if (rendition->LastFrame < usedBefore) idle.emplace_back(rendition, &family);
        }
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry.first->LastFrame; });
    const std::int64_t budget = Budget();
    for (const auto& [rendition, family] : idle) {
        if (bytes_ + pendingBytes_ <= budget * 7 / 8) break;  // With room to spare, so that this is rare.
        bytes_ -= BytesOf(*rendition);
        evictedSinceTrim_ += BytesOf(*rendition);
        std::erase(family->Renditions, rendition);
        if (family->LastAnswer == rendition) family->LastAnswer.reset();
    }
}

/// The first of the family's pictures at the scale of its last answer that holds `needed`: what a search
/// would find for a picture of the same art at that scale, as the same picture seen in another part, like a
/// shadow that one card hides less of than another.
const std::shared_ptr<Rendition>& RasterCache::FirstHolding(const Artwork& art, const Family& family,
                                                            const Rect& needed) {
    static const std::shared_ptr<Rendition> none;
    for (const auto& rendition : family.Renditions) {
        if (rendition->Scale == family.LastAnswer->Scale && Holds(*rendition, art, needed)) return rendition;
    }
    return none;
}

std::shared_ptr<Rendition> RasterCache::Find(const Artwork& art, Family& family, const Request& request) {
    TakeJobs(family);
    std::shared_ptr<Rendition> standIn;
    float leastMisfit = INFINITY;
    for (const auto& rendition : family.Renditions) {
        if (!Holds(*rendition, art, request.Needed)) continue;
        if (rendition->Scale == request.Scale) return rendition;
        const Vec2 magnification = request.RestingScale / rendition->Scale;
        const float misfit = std::abs(std::log(magnification.x)) + std::abs(std::log(magnification.y));
        const float most = rendition->Preview ? kMaxPreviewMagnification : kMaxMagnification;
        if (std::max(magnification.x, magnification.y) <= most && misfit < leastMisfit) {
            standIn = rendition;
            leastMisfit = misfit;
        }
    }
    if (exact_) return Rasterize(art, family, request.Scale, request.Needed);
    const bool settled = HasSettled(family, request.Scale);
    // Kept while workers rasterise what it stands in for.
    if (standIn) standIn->LastFrame = frame_;
    // A preview was never meant to last, so the sharp picture is set going at once.
    if (!settled && standIn && !standIn->Preview) return standIn;
    const Vec2 scale = settled ? request.Scale : request.RestingScale;
    // What a stand-in covers for, or what nobody misses yet, is left to a worker where it can be.
    const bool canWait = standIn || request.CanWait;
    if (canWait && (HasJob(family, scale) || StartJob(art, family, scale))) return standIn;
    if (canWait && timeSpent_ >= kTimeForRasterising) return standIn;
    return Rasterize(art, family, scale, request.Needed);
}

bool RasterCache::HasSettled(Family& family, Vec2 scale) const {
    std::erase_if(family.Waiting, [&](const auto& waiting) { return waiting.second + 1 < frame_; });
    family.Waiting.emplace_back(scale, frame_);
    return std::ranges::count(family.Waiting, std::pair(scale, frame_ - 1)) > 0;
}

std::shared_ptr<Rendition> RasterCache::Rasterize(const Artwork& art, Family& family, Vec2 scale,
                                                  const Rect& needed) {
    if (lookingAhead_) {
        // What a worker does already is not waited for yet, so that a plan may be dropped for it.
        TakeJobs(family);
        const auto done = std::ranges::find_if(family.Renditions, [&](const auto& rendition) {
            return rendition->Scale == scale && Holds(*rendition, art, needed);
        });
        if (done != family.Renditions.end()) return *done;
        if (HasJob(family, scale) || StartJob(art, family, scale)) {
            startedAhead_ = true;
            return nullptr;
        }
    }
    if (auto ahead = TakeJobs(family, scale); ahead && Holds(*ahead, art, needed)) return ahead;

    // Needing another part at the same scale means that it moves, and then all of it pays off.
    const bool moves =
        std::ranges::any_of(family.Renditions, [&](auto& other) { return other->Scale == scale; });
    PixelBox window = art.Pixels(scale);
    const bool large = window.Area() > screenPixels_ * 5 / 4;
    if ((large && !moves) || std::max(window.Width(), window.Height()) > kMaxWholeSide) {
        window = PixelsOf(art, needed, scale, 2);
    }
    if (window.Empty()) window = {0, 0, 1, 1};

    // What is idle goes before the new pixels come, not after, so that both are never held at once.
    const std::int64_t bytes = window.Area() * 4;
    if (bytes_ + pendingBytes_ + bytes > Budget()) {
        pendingBytes_ += bytes;
        EvictIdle(frame_ - 1);
        pendingBytes_ -= bytes;
    }
    const auto start = std::chrono::steady_clock::now();
    auto rendition = Paint(art, scale, window, false, IsCoarse(family, scale));
    timeSpent_ += std::chrono::steady_clock::now() - start;
    return Keep(family, std::move(rendition));
}

void RasterCache::BeginLookAhead() {
    lookingAhead_ = true;
    startedAhead_ = false;
}

bool RasterCache::EndLookAhead() {
    lookingAhead_ = false;
    if (startedAhead_) usedStandIn_ = false;
    return startedAhead_;
}

void RasterCache::EndFrame() {
    // What nobody has asked for since it was set going is taken in too, and then kept or evicted as usual.
    for (auto& [art, family] : families_) {
        if (runningJobs_ == 0) break;
        if (!family.Jobs.empty()) TakeJobs(family);
    }

    if (bytes_ > Budget()) {
        EvictIdle(frame_);
        std::erase_if(families_, [](const auto& entry) {
            return entry.second.Renditions.empty() && entry.second.Jobs.empty();
        });
    }
    // On a worker, once the next screen has settled: trimming holds the allocator's locks for longer than a
    // frame can spare, and at rest no frame is being made.
    const bool trimming =
        trim_.valid() && trim_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (evictedSinceTrim_ >= kTrimAfter && !trimming) {
        evictedSinceTrim_ = 0;
        trim_ = std::async(std::launch::async, [stop = stopTrim_] {
            if (stop.wait_for(kTrimLater) == std::future_status::timeout) malloc_trim(0);
        });
    }
}

RasterCache::RasterCache() : stop_(std::make_shared<std::promise<void>>()) {
    stopTrim_ = stop_->get_future().share();
}

RasterCache::~RasterCache() {
    stop_->set_value();
}

}  // namespace engine
