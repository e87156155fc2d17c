/*
 * Fits the single border frame to an item's flags by moving its edges.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvas_recorder.h"

#include "game/presentation/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace game {

void BackgroundCanvas_recorder::ApplyBorders(const Background_Item& item) {
    using enum BackgroundFadedBorders;
    if (!Border_RT) return;
    Border_RT->SetActive(item.Borders != None);
    const auto inset = [&](BackgroundFadedBorders side) {
        // An unwanted side gets -2 * 125 = -250, which is outwards; Top alone gives 0, -250, -250,
        // -250.
        return item.HasBorder(side) ? 0 : -2 * BORDER_OFFSET;
    };
    Border_RT->Stretch({inset(Top), inset(Right), inset(Bottom), inset(Left)});
}

}  // namespace game
