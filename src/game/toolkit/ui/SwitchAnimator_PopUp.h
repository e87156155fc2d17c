#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/ui/PressAnimator.h"

namespace game {

/// Makes a button an option that keeps its pressed look while it is selected.
class SwitchAnimator_PopUp : public PressAnimator {
public:
    Ref<Image> BackImage;
    Ref<Text> text;
    /// The selected look.
    Color finalColor, finalColor_text;
    /// The unselected look.
    Color initialColor, initialColor_text;
    /// Seconds of a blend.
    float time = 0.25f;
    /// Emptied whenever the option is disabled.
    Signal<SwitchAnimator_PopUp&> OnClick;

    bool Selected() const { return selected_; }
    /// Blends to the look; an option that is not shown takes it at once.
    void SetTo(bool active);

    void AnimDown_Listener() override;
    void AnimUp_Listener() override;
    void OnClick_Listener() { OnClick.Raise(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Look LookWhen(bool selected) const;

    bool selected_ = false;
};

}  // namespace game
