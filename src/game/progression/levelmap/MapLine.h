#pragma once

#include "engine/ui/LineGraphic.h"
#include "game/progression/levelmap/CatmullRomSpline.h"

namespace game {

/// Fits the spline on its object to the object's size and hands it to the line graphic there: when it is
/// enabled, when the resolution changes, and when the pages are stretched.
class MapLine : public Component {
public:
    /// The size that the points were laid out for. Zero takes it from the screen's shape at the next redraw.
    Vec2 OriginalResolution{1080, 1920};
    float CustomZPointForLine = 0;
    /// The one on the same object, unless set.
    Ref<CatmullRomSpline> myLine;

    LineGraphic& myRend() const;

    void ResetTheLineOnEnable();
    /// Draws the line through `list`, which is laid out for `OriginalResolution`.
    void FeedMyRenderr(std::vector<Vec2> list);
    void ResetLineRenderer() { myRend().Points.clear(); }
    std::vector<Vec3> Vector2ToVector3ListArray(const std::vector<Vec2>& list) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
