#pragma once

#include "engine/ui/Image.h"
#include "game/toolkit/ui/ColorPressAnimator.h"

namespace game {

/// Blends images to one colour while the button is pressed. They rest in the colours that they had when
/// this was enabled.
class ButtonsAnimator : public ColorPressAnimator {
public:
    Ref<Image> BackImage;
    /// They take part only while their number is what it was when this was enabled.
    std::vector<Ref<Image>> BackImage_others;
    Color finalColor;
    Color initialColor;
    std::vector<Color> initialColor_others;

protected:
    void OnEnable() override;
    Look LookWhen(bool pressed) const override;
};

}  // namespace game
