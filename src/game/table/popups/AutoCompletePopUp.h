#pragma once

#include "game/table/popups/TablePopUp.h"

namespace game {

/// Offers to play the remaining cards home.
class AutoCompletePopUp : public TablePopUp {
public:
    static constexpr const char* kAlias = "AutoCompletePopUp";

    /// With whether the offer was accepted.
    static inline Signal<bool> OnClose;

    /// The tick of the "don't ask again" control.
    Ref<Object> DontShowAgainGO;
    bool Selected = false;

    void YesClick() { Choose(Selected, true); }
    void NoClick() { Choose(Selected, false); }
    /// Switches the profile's autocomplete setting.
    void DontShowAgain();
    void SetDontShowAgainUI(bool ticked) { DontShowAgainGO->SetActive(ticked); }

private:
    void Opening() override;
    void Closed() override { OnClose.Raise(Selected); }
};

}  // namespace game
