/*
 * Records the resting colours of up to three parts on enabling, then builds the rest or pressed
 * look for the base class from the parts that are set.
 */
#include "game/toolkit/ui/ButtonsAnimator_PopUp.h"

namespace game {

void ButtonsAnimator_PopUp::OnEnable() {
    if (BackImage) initialColor = BackImage->Tint;
    if (text) initialColor_text = text->Tint;
    if (outline) initialColor_textOutline = outline->EffectColor;
    ColorPressAnimator::OnEnable();
}

ButtonsAnimator_PopUp::Look ButtonsAnimator_PopUp::LookWhen(bool pressed) const {
    Look look;
    // Include skips an unset part, so the colours given for it have no effect.
    Include(look, BackImage, &Image::Tint, pressed ? finalColor : initialColor);
    Include(look, text, &Text::Tint, pressed ? finalColor_text : initialColor_text);
    Include(look, outline, &Outline::EffectColor,
            pressed ? finalColor_textOutline : initialColor_textOutline);
    return look;
}

}  // namespace game
