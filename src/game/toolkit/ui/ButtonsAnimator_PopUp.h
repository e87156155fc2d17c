#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/ui/ColorPressAnimator.h"

namespace game {

/// Blends an image, a text and its outline, each optional, to their own colours while the button is
/// pressed. They rest in the colours that they had when this was enabled.
class ButtonsAnimator_PopUp : public ColorPressAnimator {
public:
    Ref<Image> BackImage;
    Ref<Text> text;
    Ref<Outline> outline;
    Color finalColor, finalColor_text, finalColor_textOutline;
    Color initialColor, initialColor_text, initialColor_textOutline;

protected:
    void OnEnable() override;
    Look LookWhen(bool pressed) const override;
};

}  // namespace game
