/*
 * Joins a press and a release into a click by means of two shared references. `Down_Listener`
 * takes `ClickedInstance` if no one holds it, entering and leaving keep `OverInstance` and the
 * look up to date, and `Up_Listener` fires the click. Drags, a lost focus and scene changes end
 * the press through `LetGo`, without a click.
 */
#include "game/toolkit/ui/TButton_Extended.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/toolkit/ui/TButton.h"

namespace game {

TButton* TButton_Extended::ButtonInstance() {
    if (!button_) button_ = Owner().Get<TButton>();
    return button_;
}

void TButton_Extended::CancelClick() {
    if (ClickedInstance) ClickedInstance->clickAvailable_ = false;
}

void TButton_Extended::AttachToInitialization() {
    Scenes::OnActiveChanged.Add(ClearInstances);
}

void TButton_Extended::ClearInstances() {
    OverInstance = nullptr;
    if (ClickedInstance) ClickedInstance->LetGo();
}

void TButton_Extended::OnEnable() {
    if (!ButtonInstance()) return;
    button_->OnClickDown_zero.Add(this, &TButton_Extended::Down_Listener);
    // The refusal signals are heard too, so the press is followed in the same way while the button
    // is not interactable; `FireEvent` chooses the signal at the release.
    button_->OnDownDisabled.Add(this, &TButton_Extended::Down_Listener);
    button_->OnClickUp_zero.Add(this, &TButton_Extended::Up_Listener);
    button_->OnUpDisabled.Add(this, &TButton_Extended::Up_Listener);
}

void TButton_Extended::OnDisable() {
    // A press left with a disabled companion would keep every other button from taking one.
    if (ClickedInstance == this) ClickedInstance = nullptr;
    if (OverInstance == this) OverInstance = nullptr;
    if (!button_) return;
    button_->OnClickDown_zero.RemoveAll(this);
    button_->OnDownDisabled.RemoveAll(this);
    button_->OnClickUp_zero.RemoveAll(this);
    button_->OnUpDisabled.RemoveAll(this);
}

void TButton_Extended::Down_Listener() {
    if (ClickedInstance) return;
    clickAvailable_ = true;
    // Also marks this one as under the pointer, so a press that no enter preceded can still click.
    ClickedInstance = OverInstance = this;
    AnimDown();
}

void TButton_Extended::Up_Listener() {
    if (ClickedInstance != this) return;
    // A release that comes while the pointer is still down means that a drag took the press.
    if (Input::PointerCanceled() || Input::PointerHeld()) return LetGo();
    // The press stays held here, and `OnUpdate` lets it go once the pointer is up.
    if (OverInstance != this || !clickAvailable_) return;
    clickAvailable_ = false;
    // Cleared before the event, so that a listener that changes the scene finds no press left to
    // end.
    ClickedInstance = OverInstance = nullptr;
    FireEvent();
    AnimUp();
}

void TButton_Extended::OnPointerEnter(const PointerData&) {
    if (ClickedInstance == this) AnimDown();
    OverInstance = this;
}

void TButton_Extended::OnPointerExit(const PointerData&) {
    if (ClickedInstance == this) {
        // Only a new press makes the click available again; coming back merely restores the
        // pressed look.
        if (!CanGoOut) clickAvailable_ = false;
        AnimUp();
    }
    if (OverInstance == this) OverInstance = nullptr;
}

void TButton_Extended::OnUpdate() {
    if (!Input::PointerHeld()) LetGo();
}

void TButton_Extended::OnAppFocus(bool focused) {
    if (focused) return;
    if (OverInstance == this) OverInstance = nullptr;
    LetGo();
}

/// Ends this button's press, if it holds one, without a click.
void TButton_Extended::LetGo() {
    if (ClickedInstance != this) return;
    ClickedInstance = nullptr;
    AnimUp();
}

void TButton_Extended::FireEvent() {
    (button_->Interactable() ? OnClick : OnClick_Disabled).Raise();
}

bool TButton_Extended::Animates() {
    return AnimsWhenDisabled || (ButtonInstance() && button_->Interactable());
}

void TButton_Extended::AnimDown() {
    if (Animates()) OnAnimDown.Raise();
}

void TButton_Extended::AnimUp() {
    if (Animates()) OnAnimUp.Raise();
}

void TButton_Extended_instanceNuller::OnEnable() {
    Scenes::OnActiveChanged.Add(this, TButton_Extended::ClearInstances);
}

void TButton_Extended_instanceNuller::OnDisable() {
    Scenes::OnActiveChanged.RemoveAll(this);
}

}  // namespace game
