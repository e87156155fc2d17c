#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/ui/PressAnimator.h"

namespace game {

/// Blends an image, a text and its outline, each optional, to their own colours while the button is
/// pressed. They rest in the colours that they had when this was enabled.
class ButtonsAnimator_PopUp : public PressAnimator {
public:
    Ref<Image> BackImage;
    Ref<Text> text;
    Ref<Outline> outline;
    Color finalColor, finalColor_text, finalColor_textOutline;
    /// Seconds of a blend.
    float time = 0.25f;
    Color initialColor, initialColor_text, initialColor_textOutline;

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
