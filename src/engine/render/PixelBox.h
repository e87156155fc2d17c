#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Whole pixels of an image, counted from its top left. `right` and `bottom` lie just outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// These take a rectangle whose y runs downwards.
    static PixelBox Nearest(const Rect& area) {
        return Between(glm::floor(area.Min() + 0.5f), glm::floor(area.Max() + 0.5f));
    }
    static PixelBox Around(const Rect& area) {
        return Between(glm::floor(area.Min()), glm::ceil(area.Max()));
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    std::int64_t Area() const { return std::int64_t{Width()} * Height(); }
    Rect ToRect() const { return {float(left), float(top), float(Width()), float(Height())}; }
    bool Contains(const PixelBox& o) const { return Intersection(o) == o; }
    PixelBox Intersection(const PixelBox& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    PixelBox Union(const PixelBox& o) const {
        if (Empty() || o.Empty()) return Empty() ? o : *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    bool operator==(const PixelBox&) const = default;

    /// Holds a whole number within a range that is safe to calculate with; NaN counts as its lower end.
    static int Limited(float whole) { return whole > -1e7f ? int(std::min(whole, 1e7f)) : -10'000'000; }

private:
    static PixelBox Between(Vec2 min, Vec2 max) {
        return {Limited(min.x), Limited(min.y), Limited(max.x), Limited(max.y)};
    }
};

/// Adds the parts of `box` that lie outside `hole`, at most four boxes.
inline void AddOutside(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& parts) {
    const PixelBox cut = box.Intersection(hole);
    if (cut.Empty()) return parts.push_back(box);
    for (const PixelBox& part : {PixelBox{box.left, box.top, box.right, cut.top},
                                 PixelBox{box.left, cut.bottom, box.right, box.bottom},
                                 PixelBox{box.left, cut.top, cut.left, cut.bottom},
                                 PixelBox{cut.right, cut.top, box.right, cut.bottom}}) {
        if (!part.Empty()) parts.push_back(part);
    }
}

}  // namespace engine
