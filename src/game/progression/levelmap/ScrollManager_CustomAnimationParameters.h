#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Prelude.h"

namespace game {

/// Describes a move over the map to a custom animation: from page to page, or to a point.
struct ScrollManager_CustomAnimationParameters {
    ScrollManager_CustomAnimationParameters(std::vector<Ref<Object>> pages, int to, int from)
        : MoveToPage(true), ListOfPages(std::move(pages)), IndexToGoTo(to), IndexToGoFrom(from) {}
    ScrollManager_CustomAnimationParameters(std::vector<Ref<Object>> pages, Vec3 position, float targetZoom)
        : MoveToPosition(position), TargetZoom(targetZoom), ListOfPages(std::move(pages)) {}

    /// The two indices apply, rather than the position and the zoom.
    bool MoveToPage = false;
    /// In the world.
    Vec3 MoveToPosition{0};
    float TargetZoom = 0;
    std::vector<Ref<Object>> ListOfPages;
    int IndexToGoTo = 0, IndexToGoFrom = 0;
};

}  // namespace game
