/*
 * Blends on press and release only while the option is unselected, so a selected one keeps its
 * look. A click does not select by itself: it goes out through `OnClick`, and `SetTo` is what
 * changes `selected_`.
 */
#include "game/toolkit/ui/SwitchAnimator_PopUp.h"

#include "game/toolkit/ui/TButton_Extended.h"

namespace game {

void SwitchAnimator_PopUp::OnEnable() {
    ColorPressAnimator::OnEnable();
    if (auto* button = ButtonInstance())
        button->OnClick.AddUnique(this, &SwitchAnimator_PopUp::OnClick_Listener);
}

void SwitchAnimator_PopUp::OnDisable() {
    ColorPressAnimator::OnDisable();
    // Comes after the base class's own disabling, so that a selected option ends in its full look.
    if (selected_) ShowAtOnce(true);
    if (auto* button = ButtonInstance()) button->OnClick.RemoveAll(this);
    OnClick.Clear();
}

void SwitchAnimator_PopUp::SetTo(bool active) {
    selected_ = active;
    if (IsLive()) {
        BlendTo(active);
    } else {
        ShowAtOnce(active);
    }
}

void SwitchAnimator_PopUp::AnimDown_Listener() {
    if (!selected_) BlendTo(true);
}

void SwitchAnimator_PopUp::AnimUp_Listener() {
    if (!selected_) BlendTo(false);
}

SwitchAnimator_PopUp::Look SwitchAnimator_PopUp::LookWhen(bool selected) const {
    Look look;
    Include(look, BackImage, &Image::Tint, selected ? finalColor : initialColor);
    Include(look, text, &Text::Tint, selected ? finalColor_text : initialColor_text);
    return look;
}

}  // namespace game
