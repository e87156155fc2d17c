#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/ui/ColorPressAnimator.h"

namespace game {

/// Makes a button an option that keeps its pressed look while it is selected.
class SwitchAnimator_PopUp : public ColorPressAnimator {
public:
    Ref<Image> BackImage;
    Ref<Text> text;
    /// The selected look.
    Color finalColor, finalColor_text;
    /// The unselected look.
    Color initialColor, initialColor_text;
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
    Look LookWhen(bool selected) const override;

private:
    bool selected_ = false;
};

}  // namespace game
