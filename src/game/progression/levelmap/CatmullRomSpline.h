#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// The shape of a page's path.
class CatmullRomSpline : public Component {
public:
    /// Along the curve, in the line's local space at its `MapLine::OriginalResolution`.
    std::vector<Vec2> points;

    /// The length of the way through the points.
    static float GetDistance(const std::vector<Vec2>& list) {
        float distance = 0;
        for (std::size_t at = 1; at < list.size(); ++at) distance += glm::distance(list[at - 1], list[at]);
        return distance;
    }
};

}  // namespace game
