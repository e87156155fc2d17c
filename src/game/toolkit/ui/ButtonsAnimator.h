#pragma once

#include "engine/ui/Image.h"
#include "game/toolkit/ui/PressAnimator.h"

namespace game {

/// Blends images to one colour while the button is pressed. They rest in the colours that they had when
/// this was enabled.
class ButtonsAnimator : public PressAnimator {
public:
    Ref<Image> BackImage;
    /// They take part only while their number is what it was when this was enabled.
    std::vector<Ref<Image>> BackImage_others;
    Color finalColor;
    /// Seconds of a blend.
    float time = 0.25f;
    Color initialColor;
    std::vector<Color> initialColor_others;

    void AnimDown_Listener() override;
    void AnimUp_Listener() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Look LookWhen(bool pressed) const;

    bool pressed_ = false;
};

}  // namespace game
