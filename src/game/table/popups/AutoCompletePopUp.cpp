/*
 * Ties the pop-up's tick to the profile's autocomplete setting: the tick shows while the setting
 * is off, and a press flips both.
 */
#include "game/table/popups/AutoCompletePopUp.h"

#include "game/foundation/core/Profile.h"

namespace game {

void AutoCompletePopUp::Opening() {
    Selected = false;
    SetDontShowAgainUI(!Profile::instance()->autoCompleteActive());
}

void AutoCompletePopUp::DontShowAgain() {
    if (!Active) return;
    Profile& profile = *Profile::instance();
    profile.SetAutoCompleteActive(!profile.autoCompleteActive());
    SetDontShowAgainUI(!profile.autoCompleteActive());
}

}  // namespace game
