/*
 * Collects the graphics of its hierarchy anew before each switch, so those added since the last
 * one are included.
 */
#include "game/toolkit/ui/GraphicDisabler.h"

#include <ranges>

namespace game {

void GraphicDisabler::SetGraphics(bool active) {
    RegenerateList();
    for (const auto& graphic : graphics | std::views::reverse) graphic->SetEnabled(active);
}

void GraphicDisabler::RegenerateList() {
    const std::vector<Graphic*> found = Owner().GetAllInChildren<Graphic>();
    // Replaces the whole list, including entries that RegisterGraphics has appended.
    graphics.assign(found.begin(), found.end());
}

void GraphicDisabler::RegisterGraphics(const Object& object) {
    for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (graphic->Enabled()) graphics.emplace_back(graphic);
    }
}

}  // namespace game
