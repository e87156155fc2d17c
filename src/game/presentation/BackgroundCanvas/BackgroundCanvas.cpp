/*
 * Switches the four border pieces to match the flags of the item being shown.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvas.h"

#include "game/presentation/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace game {

void BackgroundCanvas::ApplyBorders(const Background_Item& item) {
    const auto show = [&](Object* border, BackgroundFadedBorders side) {
        // Pieces are also switched off, as the previous item may have used them: Top and Left
        // together hide Bottom and Right.
        if (border) border->SetActive(item.HasBorder(side));
    };
    show(TopBorder, BackgroundFadedBorders::Top);
    show(BottomBorder, BackgroundFadedBorders::Bottom);
    show(LeftBorder, BackgroundFadedBorders::Left);
    show(RightBorder, BackgroundFadedBorders::Right);
}

}  // namespace game
