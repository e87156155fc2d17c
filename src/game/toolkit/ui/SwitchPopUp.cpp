/*
 * Keeps the choice single by calling `SetTo` on each option, with true for the chosen one alone.
 * The selection itself is stored in the options.
 */
#include "game/toolkit/ui/SwitchPopUp.h"

namespace game {

void SwitchPopUp::OnEnable() {
    for (const auto& option : Options.Values()) {
        if (option) option->OnClick.AddUnique(this, &SwitchPopUp::ClickListener);
    }
}

void SwitchPopUp::OnDisable() {
    for (const auto& option : Options.Values()) {
        if (option) option->OnClick.RemoveAll(this);
    }
}

void SwitchPopUp::SetInitialValue(const std::string& key) {
    for (const auto& [optionKey, option] : Options) {
        if (option) option->SetTo(optionKey == key);
    }
}

void SwitchPopUp::ClickListener(SwitchAnimator_PopUp& clicked) {
    for (const auto& [key, option] : Options) {
        if (option) option->SetTo(option == &clicked);
        // Raised inside the loop: the clicked option is selected by now, but those after it hear
        // `SetTo` once the listeners return.
        if (option == &clicked) OnSwitchSelected.Raise(key);
    }
}

}  // namespace game
