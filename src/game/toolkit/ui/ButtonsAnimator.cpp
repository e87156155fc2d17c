/*
 * Records the images' tints on enabling and offers either them or the shared pressed colour as the
 * look that the base class blends to.
 */
#include "game/toolkit/ui/ButtonsAnimator.h"

namespace game {

void ButtonsAnimator::OnEnable() {
    if (BackImage) initialColor = BackImage->Tint;
    initialColor_others.clear();
    for (const auto& image : BackImage_others) initialColor_others.push_back(image ? image->Tint : Color{});
    ColorPressAnimator::OnEnable();
}

ButtonsAnimator::Look ButtonsAnimator::LookWhen(bool pressed) const {
    Look look;
    Include(look, BackImage, &Image::Tint, pressed ? finalColor : initialColor);
    // A list resized since enabling no longer matches the recorded colours by index, so only the
    // back image is blended.
    if (BackImage_others.size() != initialColor_others.size()) return look;
    for (std::size_t index = 0; index < BackImage_others.size(); ++index) {
        Include(look, BackImage_others[index], &Image::Tint,
                pressed ? finalColor : initialColor_others[index]);
    }
    return look;
}

}  // namespace game
